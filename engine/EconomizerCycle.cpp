#include "engine/EconomizerCycle.h"

#include "core/ModuleApplication.h"
#include "engine/CheckedArithmetic.h"
#include "engine/EconomizerStop.h"
#include "engine/RefrigerantStates.h"
#include "engine/ResultValues.h"
#include "engine/StepRunner.h"
#include "model/clsCompressor.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Far more than the few passes the loss iteration takes when it settles.
constexpr int pressurePassLimit = 200;

} // namespace

void evaluateEconomizerCycle(clsCompressor& ccps, clsRefprop& oRefprop)
{
    ResultValues v(ccps.Variables());
    RefrigerantStates states(oRefprop);
    StepRunner steps(ccps.Messages().Error());
    auto number = [&](const char* symbol) { return v.number(QString::fromLatin1(symbol)); };
    auto skip = [&](const char* step, const std::function<void()>& body) {
        steps.run(FaultRegime::SkipSilently, QString::fromLatin1(step), body);
    };
    auto divide = [&](const char* step, const std::function<void()>& body) {
        steps.run(FaultRegime::EndProcedure, QString::fromLatin1(step), body);
    };
    const clsEconomizer& economizer = ccps.Economizer();

    // The loss keeps its last value when it cannot be formed (no cross-section).
    double loss = 0;
    auto formLoss = [&] {
        skip("pressure loss", [&] {
            const double ratio = checked::divide(economizer.KPerdita(), economizer.Sez());
            loss = checked::finite(ratio * checked::divide(number("D7"), number("D9D")) * number("meco"));
        });
    };
    // The injected vapour at pressure p: written in place after the first time.
    auto injectedVapour = [&](double p) {
        skip("T7D", [&] { v.add("T7D", states.dewTemperature(p)); });
        skip("T7", [&] { v.add("T7", number("T7D") + number("Sh")); });
        skip("D7", [&] { v.add("D7", states.density(number("T7"), p)); });
        skip("H7", [&] { v.add("H7", states.enthalpy(number("T7"), p)); });
    };

    double p9 = 0;
    skip("P9", [&] { p9 = number("P9"); });
    injectedVapour(p9);
    formLoss();
    v.add("P7", checked::finite(p9 + loss));

    double dP = 1;
    int passes = 0;
    while (std::abs(dP) > 0.001) {
        if (AbortSelection())
            break;
        if (++passes > pressurePassLimit)
            throw EconomizerStop("the economizer pressure does not settle");
        QCoreApplication::processEvents();
        const double p7 = number("P7");
        skip("T7D", [&] { v.set("T7D", states.dewTemperature(p7)); });
        skip("T7", [&] { v.set("T7", number("T7D") + number("Sh")); });
        skip("D7", [&] { v.set("D7", states.density(number("T7"), p7)); });
        skip("H7", [&] { v.set("H7", states.enthalpy(number("T7"), p7)); });
        formLoss();
        const double next = checked::finite(p9 + loss);
        v.set("P7", next);
        dP = 100 * (next - p7);
    }
    if (AbortSelection())
        return;

    skip("Peco", [&] { v.add("Peco", number("P7")); });
    divide("H71", [&] {
        const double meco = number("meco"), mev = number("mev");
        v.add("H71", checked::divide(number("H7") * meco + number("H9") * mev, meco + mev));
    });
    divide("P71", [&] {
        const double meco = number("meco"), mev = number("mev");
        v.add("P71", checked::divide(number("P7") * meco + number("P9") * mev, meco + mev));
    });
    skip("T71", [&] { v.add("T71", states.temperatureFromEnthalpy(number("P71"), number("H71"))); });
    skip("S71", [&] { v.add("S71", states.entropyFromEnthalpy(number("P71"), number("H71"))); });
    skip("H7Iso", [&] { v.add("H7Iso", states.enthalpyFromEntropy(number("Pc"), number("S71"))); });
    divide("h2", [&] {
        v.add("h2", checked::divide(number("EtaComp1") * (number("H7Iso") - number("H71")), number("EtaIso"))
                        + number("H71"));
    });
    skip("T2", [&] { v.add("T2", states.temperatureFromEnthalpy(number("Pc"), number("h2"))); });
    skip("T6", [&] { v.add("T6", states.bubbleTemperature(number("Peco"))); });
    skip("Qeco", [&] { v.add("Qeco", number("meco") * (number("H7") - number("H3")) / 3600); });
    divide("H31", [&] {
        v.add("H31", number("H3") - checked::divide(number("meco") * (number("H7") - number("H3")), number("mev")));
    });
    skip("T31", [&] { v.add("T31", states.temperatureFromEnthalpy(number("Pc"), number("H31"))); });
    skip("SCeco", [&] { v.add("SCeco", number("T3") - number("T31")); });
}
