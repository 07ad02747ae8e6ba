/*
 * Computes the economized cycle of one compressor in three parts. The first part forms the port
 * state and the suction-side efficiencies as Mev through D9D. The search then finds meco through
 * Eco_Automatic or Eco_Q0. The last part adds the economized power, current, oil cooling, COP and
 * saturation temperature. Each value goes through the same step helper, so the steps share the
 * ResultValues view of the compressor's variables and read earlier results back by symbol. The
 * order matters because every step reads what the previous ones stored.
 */
#include "engine/clsSelections.h"

#include "core/Numbers.h"
#include "engine/CheckedArithmetic.h"
#include "engine/EconomizerCycle.h"
#include "engine/PolynomialEvaluation.h"
#include "engine/RefrigerantStates.h"
#include "engine/ResultValues.h"
#include "engine/StepRunner.h"

#include <cmath>

// The economized cycle of one compressor: the port state, the search for the economizer
// flow, and the economized power, current, oil cooling and COP. A failing step ends
// the calculation; the frame reports it. A cycle that fails during the search leaves
// the result values as they were before this stage.
void clsSelections::CalculateEconomizer(clsCompressor& ccps, clsRefprop& oRefprop)
{
    ResultValues v(ccps.Variables());
    RefrigerantStates states(oRefprop);
    StepRunner steps(ccps.Messages().Error());
    auto number = [&](const char* symbol) { return v.number(QString::fromLatin1(symbol)); };
    // Every named value runs under the EndProcedure regime, while the economized current further
    // down runs under SkipSilently.
    auto step = [&](const char* name, const std::function<void()>& body) {
        steps.run(FaultRegime::EndProcedure, QString::fromLatin1(name), body);
    };
    auto add = [&](const char* symbol, const std::function<double()>& value) {
        step(symbol, [&] { v.add(QString::fromLatin1(symbol), value()); });
    };
    const QString oneDecimal = QStringLiteral("#.0");
    const double mode = number("EcoCalculateMode");

    // In mode 2, Eco must lie between Q0 rounded to one decimal and Q0 plus the Mbase term. For
    // example, with Q0 = 12.34 the lower bound is 12.3, so Eco = 12.0 gives message23 and nothing
    // of the economizer is stored.
    if (mode == 2) {
        const double q0 = number("Q0");
        const double reachable = roundThroughFormat(q0, oneDecimal);
        const double upperBound = q0 + number("Mbase") * (number("Hl") - number("HE")) / 3600;
        if (number("Eco") < reachable) {
            ccps.Messages().Error().add(QStringLiteral("messages.message23"), QStringLiteral("messages.message23"));
            return;
        }
        if (number("Eco") >= upperBound) {
            ccps.Messages().Error().add(QStringLiteral("messages.message24"), QStringLiteral("messages.message24"));
            return;
        }
    }

    // The snapshot is taken before Mev, so a restore also removes Meco, EcoOK and EcoModel, which
    // are added below.
    const std::vector<clsVariable> beforeEconomizer = v.snapshot();
    add("Mev", [&] { return checked::divide(number("Q0") * 3600, number("Hga") - number("H3")); });
    add("T2Iso", [&] { return states.temperatureFromEntropy(number("Pc"), number("Sga")); });
    add("H2Iso", [&] { return states.enthalpyFromEntropy(number("Pc"), number("Sga")); });
    add("EtaIso", [&] {
        return checked::divide(number("Mev") * (number("H2Iso") - number("Hga")), number("Pta") * 3600);
    });
    add("T21", [&] {
        const clsPolynomialSh& correlation = ccps.PolynomialSh();
        return dischargeCorrelationValue(correlation, number("Ted"), number("Tcd")) + number("Sh") - correlation.Sh();
    });
    add("H21", [&] { return states.enthalpy(number("T21"), number("Pc")); });
    add("EtaComp", [&] {
        return checked::divide(number("EtaIso") * (number("H21") - number("Hga")), number("H2Iso") - number("Hga"));
    });
    add("EtaComp1", [&] { return number("EtaComp") * 1.05; });
    add("P9", [&] { return number("Pe") * ccps.Economizer().KForo(); });
    add("H9Iso", [&] { return states.enthalpyFromEntropy(number("P9"), number("Sga")); });
    add("H9", [&] {
        return number("Hga")
            + checked::divide((number("H9Iso") - number("Hga")) * number("EtaComp"), number("EtaIso"));
    });
    add("T9", [&] { return states.temperatureFromEnthalpy(number("P9"), number("H9")); });
    add("T9D", [&] { return states.dewTemperature(number("P9")); });
    add("D9D", [&] { return states.dewDensity(number("P9")); });

    // Meco starts at 1% of Mev, and EcoOK and EcoModel get defaults here so the search has values
    // to set in place.
    add("Meco", [&] { return number("Mev") * 0.01; });
    v.addValue(QStringLiteral("EcoOK"), true);
    v.addValue(QStringLiteral("EcoModel"), QStringLiteral("Impossible"));
    bool cycleFailed = false;
    step("economizer search", [&] {
        try {
            // Mode 1 selects the automatic search; every other mode value, 2 included, selects the
            // search on Eco as a capacity.
            if (mode == 1)
                Eco_Automatic(ccps, oRefprop);
            else
                Eco_Q0(ccps, oRefprop);
        } catch (const EconomizerCycleFault& failure) {
            // No economized result is better than one that belongs to no cycle: the
            // compressor keeps its results without economizer and one message says why.
            v.restore(beforeEconomizer);
            steps.reportFault(QStringLiteral("economizer cycle"), QString::fromStdString(failure.what()));
            cycleFailed = true;
        }
    });
    // After a cycle failure the restored values lack meco, h2 and H71, so every later step would
    // fail as well; the stage ends here instead.
    if (cycleFailed)
        return;

    add("PtaEco", [&] {
        double ptaEco = number("Pta")
            + checked::divide(number("meco") * (number("h2") - number("H71")), 3600 * number("EtaComp1"));
        // The first K value, when the compressor has one, scales the whole economized power, the
        // base Pta included.
        if (ccps.KValues().hasValue1())
            ptaEco = ptaEco * ccps.KValues().Value1();
        return ptaEco;
    });

    // The economized current: nothing is stored when the supply or the motor gives none.
    steps.run(FaultRegime::SkipSilently, QStringLiteral("CAECO"), [&] {
        const double ptaEco = number("PtaEco");
        const double fm = number("Fm");
        const double vm = number("VM");
        double current;
        if (!ccps.hasInvert()) {
            const clsMotor& motor = ccps.Motor();
            // A zero Fm or VM makes checked::divide fail, and SkipSilently then leaves CAECO unset
            // with no message. As in the base current, Fm = 50 refers the current to 400 V and any
            // other frequency to 460 V.
            const double p = ptaEco * checked::divide(50, fm);
            const double i = motor.c(1) + motor.c(2) * p + motor.c(3) * std::pow(p, 2) + motor.c(4) * std::pow(p, 3)
                + motor.c(5) * std::pow(p, 4);
            current = checked::divide(i * (fm == 50 ? 400 : 460), vm);
        } else {
            const clsInverter& inverter = ccps.InverterInfo();
            const double powerFactor
                = inverter.CaC1() * std::pow(ptaEco, 2) + inverter.CaC2() * ptaEco + inverter.CaC3();
            current = checked::divide(ptaEco * 1000, std::sqrt(3.0) * powerFactor * vm);
        }
        v.add(QStringLiteral("CAECO"), current, QString(), QStringLiteral("A"));
    });

    step("Pcool", [&] {
        // Pcool is stored as 0 first so that it exists even when oil cooling is off or the
        // discharge is already cool enough.
        v.add(QStringLiteral("Pcool"), 0.0, QString(), QStringLiteral("Kw"));
        // Oil cooling follows its mode; towards the condensing temperature or below
        // it was refused before.
        if (number("OCCalculateMode") == 0 || number("OC") <= number("Tcd"))
            return;
        // For example, with OC = 60 and Tcd = 45, T2 = 80 gives a computed Pcool, while T2 = 55
        // keeps Pcool at 0. In both cases Pra is overwritten with Pcool; with mode 0, Pra keeps
        // its earlier value.
        if (number("T2") > number("OC")) {
            v.add(QStringLiteral("H2cool"), states.enthalpy(number("OC"), number("Pc")));
            v.set(QStringLiteral("Pcool"),
                  checked::finite((number("Meco") + number("Mev")) * (number("h2") - number("H2cool")) / 3600));
        }
        v.set(QStringLiteral("Pra"), number("Pcool"));
    });

    add("CopEco", [&] { return checked::divide(number("Q0") + number("Qeco"), number("PtaEco")); });
    add("TSat", [&] { return states.dewTemperature(number("Peco")); });

    if (mode == 1) {
        // The approach check only adds message25 and does not stop anything. For example, T31 =
        // 10.0, TSat = 5.0 and Eco = 5.3 round to d = -0.3, whose magnitude exceeds 0.2.
        step("approach check", [&] {
            const double d = roundThroughFormat((number("T31") - number("TSat")) - number("Eco"), oneDecimal);
            if (std::abs(d) > 0.2)
                ccps.Messages().Error().add(QStringLiteral("messages.message25"), QStringLiteral("messages.message25"));
        });
    }
}
