/*
 * Forms the economized cycle for the flow stored as meco. CycleStates wraps each refrigerant
 * property call so that any std::exception becomes an EconomizerCycleFault naming the symbol, the
 * state asked for and the cause. evaluateEconomizerCycle first seeds P7 as P9 plus the
 * injection-line loss. It then repeats vapour state, loss and new P7 until the pressure stops
 * moving. From the final pressure it derives the port mixture, the discharge state, the economizer
 * duty and the cooled liquid. Every value is written through ResultValues into the compressor's
 * variables, so a later pass overwrites the same symbols.
 */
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
#include <exception>
#include <functional>

namespace {

// Far more than the few passes the loss iteration takes when it settles.
constexpr int pressurePassLimit = 200;

QString causeOf(const std::exception& failure)
{
    // Trimming keeps trailing newlines or spaces of library messages out of the one-line fault
    // text.
    return QString::fromStdString(failure.what()).trimmed();
}

QString inUnits(double value, const char* unit)
{
    // Two decimals, so 3.14159 with "bar" becomes "3.14 bar".
    return QString::number(value, 'f', 2) + QLatin1Char(' ') + QLatin1String(unit);
}

// The property calls of the cycle: a failure names the value and the state asked for.
class CycleStates
{
public:
    explicit CycleStates(clsRefprop& refprop) : states_(refprop) {}

    double dewTemperature(const char* symbol, double p) const
    {
        return ask(symbol, [&] { return states_.dewTemperature(p); },
                   [&] { return QStringLiteral("dew temperature at ") + inUnits(p, "bar"); });
    }
    double bubbleTemperature(const char* symbol, double p) const
    {
        return ask(symbol, [&] { return states_.bubbleTemperature(p); },
                   [&] { return QStringLiteral("bubble temperature at ") + inUnits(p, "bar"); });
    }
    double density(const char* symbol, double t, double p) const
    {
        return ask(symbol, [&] { return states_.density(t, p); },
                   [&] { return QStringLiteral("density at %1 and %2").arg(inUnits(t, "°C"), inUnits(p, "bar")); });
    }
    double enthalpy(const char* symbol, double t, double p) const
    {
        return ask(symbol, [&] { return states_.enthalpy(t, p); },
                   [&] { return QStringLiteral("enthalpy at %1 and %2").arg(inUnits(t, "°C"), inUnits(p, "bar")); });
    }
    double temperatureFromEnthalpy(const char* symbol, double p, double h) const
    {
        return ask(symbol, [&] { return states_.temperatureFromEnthalpy(p, h); }, [&] {
            return QStringLiteral("temperature at %1 and %2").arg(inUnits(p, "bar"), inUnits(h, "kJ/kg"));
        });
    }
    double entropyFromEnthalpy(const char* symbol, double p, double h) const
    {
        return ask(symbol, [&] { return states_.entropyFromEnthalpy(p, h); }, [&] {
            return QStringLiteral("entropy at %1 and %2").arg(inUnits(p, "bar"), inUnits(h, "kJ/kg"));
        });
    }
    double enthalpyFromEntropy(const char* symbol, double p, double s) const
    {
        return ask(symbol, [&] { return states_.enthalpyFromEntropy(p, s); }, [&] {
            return QStringLiteral("enthalpy at %1 and %2").arg(inUnits(p, "bar"),
                                                               QString::number(s, 'f', 4) + QStringLiteral(" kJ/(kg·K)"));
        });
    }

private:
    // The state text is built only inside the catch, so a successful call does no formatting. For
    // example, a failing density gives "D7 (density at 12.00 °C and 4.50 bar): " followed by the
    // cause.
    static double ask(const char* symbol, const std::function<double()>& call, const std::function<QString()>& state)
    {
        try {
            return call();
        } catch (const std::exception& failure) {
            throw EconomizerCycleFault(
                QStringLiteral("%1 (%2): %3").arg(QLatin1String(symbol), state(), causeOf(failure)));
        }
    }

    RefrigerantStates states_;
};

} // namespace

void evaluateEconomizerCycle(clsCompressor& ccps, clsRefprop& oRefprop)
{
    ResultValues v(ccps.Variables());
    const CycleStates states(oRefprop);
    auto number = [&](const char* symbol) { return v.number(QString::fromLatin1(symbol)); };
    // Every value but the pressure loss: a failure ends the cycle.
    auto step = [&](const char* symbol, const std::function<void()>& body) {
        try {
            body();
        } catch (const EconomizerCycleFault&) {
            // A fault from CycleStates already names its value and state, so it passes through
            // unchanged rather than gaining a second symbol prefix.
            throw;
        } catch (const std::exception& failure) {
            throw EconomizerCycleFault(QLatin1String(symbol) + QStringLiteral(": ") + causeOf(failure));
        }
    };
    const clsEconomizer& economizer = ccps.Economizer();

    // The loss keeps its last value when it cannot be formed (no cross-section).
    double loss = 0;
    StepRunner steps(ccps.Messages().Error());
    auto formLoss = [&] {
        steps.run(FaultRegime::SkipSilently, QStringLiteral("pressure loss"), [&] {
            // A zero Sez, or a zero D9D, makes checked::divide fail. SkipSilently then leaves loss
            // at its previous value with no message.
            const double ratio = checked::divide(economizer.KPerdita(), economizer.Sez());
            loss = checked::finite(ratio * checked::divide(number("D7"), number("D9D")) * number("meco"));
        });
    };
    // The injected vapour at pressure p: added the first time, then written in place.
    auto injectedVapour = [&](double p, bool first) {
        auto write = [&](const char* symbol, double value) {
            if (first)
                v.add(QString::fromLatin1(symbol), value);
            else
                v.set(QString::fromLatin1(symbol), value);
        };
        step("T7D", [&] { write("T7D", states.dewTemperature("T7D", p)); });
        step("T7", [&] { write("T7", number("T7D") + number("Sh")); });
        step("D7", [&] { write("D7", states.density("D7", number("T7"), p)); });
        step("H7", [&] { write("H7", states.enthalpy("H7", number("T7"), p)); });
    };

    double p9 = 0;
    // P9 is read once and stays fixed, so each new P7 is this same P9 plus the loss formed at the
    // previous P7.
    step("P9", [&] { p9 = number("P9"); });
    injectedVapour(p9, true);
    formLoss();
    step("P7", [&] { v.add("P7", checked::finite(p9 + loss)); });

    // The initial dP of 1 forces at least one pass. dP is the change scaled by 100, so the loop
    // stops when P7 moves by 0.00001 or less. For example, p7 = 3.0 and next = 3.00002 give dP =
    // 0.002 and another pass.
    double dP = 1;
    int passes = 0;
    bool settled = true;
    while (std::abs(dP) > 0.001) {
        // The abort is checked before the pass count, and after the loop the function returns
        // without Peco or any later value.
        if (AbortSelection())
            break;
        if (++passes > pressurePassLimit) {
            settled = false;
            break;
        }
        // Processing events lets the abort request of the user interface be seen between passes.
        QCoreApplication::processEvents();
        const double p7 = number("P7");
        injectedVapour(p7, false);
        formLoss();
        double next = 0;
        step("P7", [&] { next = checked::finite(p9 + loss); });
        v.set("P7", next);
        dP = 100 * (next - p7);
    }
    if (AbortSelection())
        return;
    // Results of a pressure that does not settle all belong to the last pressure reached.
    if (!settled)
        injectedVapour(number("P7"), false);

    step("Peco", [&] { v.add("Peco", number("P7")); });
    step("H71", [&] {
        const double meco = number("meco"), mev = number("mev");
        // H71 and P71 are averages weighted by the two flows meco and mev. A zero sum meco + mev
        // fails the division and raises the cycle fault.
        v.add("H71", checked::divide(number("H7") * meco + number("H9") * mev, meco + mev));
    });
    step("P71", [&] {
        const double meco = number("meco"), mev = number("mev");
        v.add("P71", checked::divide(number("P7") * meco + number("P9") * mev, meco + mev));
    });
    step("T71", [&] { v.add("T71", states.temperatureFromEnthalpy("T71", number("P71"), number("H71"))); });
    step("S71", [&] { v.add("S71", states.entropyFromEnthalpy("S71", number("P71"), number("H71"))); });
    step("H7Iso", [&] { v.add("H7Iso", states.enthalpyFromEntropy("H7Iso", number("Pc"), number("S71"))); });
    step("h2", [&] {
        v.add("h2", checked::divide(number("EtaComp1") * (number("H7Iso") - number("H71")), number("EtaIso"))
                        + number("H71"));
    });
    step("T2", [&] { v.add("T2", states.temperatureFromEnthalpy("T2", number("Pc"), number("h2"))); });
    step("T6", [&] { v.add("T6", states.bubbleTemperature("T6", number("Peco"))); });
    step("Qeco", [&] { v.add("Qeco", number("meco") * (number("H7") - number("H3")) / 3600); });
    step("H31", [&] {
        // The liquid enthalpy is lowered by the injected flow's enthalpy rise H7 - H3 in
        // proportion to meco over mev, so a zero mev ends the cycle.
        v.add("H31", number("H3") - checked::divide(number("meco") * (number("H7") - number("H3")), number("mev")));
    });
    step("T31", [&] { v.add("T31", states.temperatureFromEnthalpy("T31", number("Pc"), number("H31"))); });
    step("SCeco", [&] { v.add("SCeco", number("T3") - number("T31")); });

    // The throw comes only after every value is formed, so the caller receives a complete cycle at
    // the last pressure together with the stop.
    if (!settled)
        throw EconomizerStop("the economizer pressure does not settle");
}
