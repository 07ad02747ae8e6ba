/*
 * Runs the economizer calculation end to end on the R134A fixture catalogue and checks the
 * economized results against formulas rebuilt from the compressor's own variables. Each test
 * builds the -5/45 °C conditions, sets an economizer mode and target, and selects one compressor
 * through the fixture's single clsSelections member. Mode 2 targets are placed between Q0 and a
 * bound taken from a run without economizer. Several tests call evaluateEconomizerCycle directly
 * on a selected compressor to check zero flow, repeated runs and aborts.
 */
#include "tests/engine/EngineCatalogue.h"
#include "tests/support/ExactValueText.h"

#include "core/Numbers.h"
#include "engine/EconomizerCycle.h"
#include "engine/clsSelections.h"

#include <cmath>

namespace {

// Economized compressors of the fixture with the fluid library, through a whole run.
class EconomizerCalculation : public EngineCatalogue
{
protected:
    // Applies the fixture's oilCoolingMode along with the economizer mode and target, then expects
    // exactly one compressor; Item is indexed from 1.
    const clsCompressor& select(const char* serie, const char* model, int mode, double eco)
    {
        auto c = conditions(-5, 45);
        c->setEcoCalculateMode(mode);
        c->setEco(eco);
        c->setOilCoolingCalculateMode(oilCoolingMode);
        selections.Selection(c, serie, model, "R134A");
        EXPECT_EQ(selections.Count(), 1);
        return *selections.Item(1);
    }

    // Q0 and the capacity bound of mode 2 of the compressor without economizer.
    std::pair<double, double> capacityRange(const char* model)
    {
        // The run without economizer gives the upper bound as Q0 + Mbase·(Hl − HE)/3600; for
        // example Q0 = 10, Mbase = 360 and Hl − HE = 100 give 10 + 36000/3600 = 20.
        const clsCompressor& plain = select("TSTE", model, 0, 0);
        const double q0 = value(plain, "Q0");
        return {q0, q0 + value(plain, "Mbase") * (value(plain, "Hl") - value(plain, "HE")) / 3600};
    }

    // Rechecks the economized cycle from its own variables: the heat balance Mev·(H3 − H31) =
    // meco·(H7 − H3) within a relative 1e-9, the injection pressure, the absorbed power, the COP
    // and the condenser capacity.
    void expectConsistentCycle(const clsCompressor& c)
    {
        const double meco = value(c, "meco");
        const double mev = value(c, "Mev");
        EXPECT_NEAR(mev * (value(c, "H3") - value(c, "H31")), meco * (value(c, "H7") - value(c, "H3")),
                    1e-9 * mev * value(c, "H3"));
        // Injection loss is 0.0005·(D7/D9D)·meco on top of P9; Peco must match it within 1e-5.
        const double loss = 0.0005 / 1 * (value(c, "D7") / value(c, "D9D")) * meco;
        EXPECT_NEAR(value(c, "Peco"), value(c, "P9") + loss, 1e-5);
        // P9 is taken as exactly 1.8 times the evaporating pressure.
        EXPECT_DOUBLE_EQ(value(c, "P9"), value(c, "Pe") * 1.8);
        double ptaEco = value(c, "Pta") + meco * (value(c, "h2") - value(c, "H71")) / (3600 * value(c, "EtaComp1"));
        // The K-value correction multiplies the economized power only when the compressor carries
        // a first K value.
        if (c.KValues().hasValue1())
            ptaEco *= c.KValues().Value1();
        EXPECT_NEAR(value(c, "PtaEco"), ptaEco, 1e-12 * ptaEco);
        EXPECT_NEAR(value(c, "CopEco"), (value(c, "Q0") + value(c, "Qeco")) / ptaEco, 1e-12);
        // Condenser capacity scales with the total flow over the base flow: meco = 40 and Mbase =
        // 200 give Qc·1.2.
        EXPECT_NEAR(value(c, "QcEco"), value(c, "Qc") * (meco / value(c, "Mbase") + 1), 1e-9);
    }

    // Every result value as "symbol=value|description|unit" in order, the economizer inputs left out.
    static QStringList results(const clsCompressor& c)
    {
        // The two economizer inputs are skipped so that a run with economizer settings can be
        // compared line by line with a run without them.
        QStringList list;
        for (const clsVariable* variable : c.Variables()) {
            if (variable->Name() == "EcoCalculateMode" || variable->Name() == "Eco")
                continue;
            list << variable->Name() + "=" + exactValueText(variable->value()) + "|" + variable->Description() + "|"
                    + variable->UnitMeasuretext();
        }
        return list;
    }

    // Variable names in order, so two runs can be compared for the order in which their values
    // were added.
    static QStringList symbols(const clsCompressor& c)
    {
        QStringList list;
        for (const clsVariable* variable : c.Variables())
            list << variable->Name();
        return list;
    }

    clsSelections selections;
    // Read by select and by capacityRange, so a test sets it before either is called.
    int oilCoolingMode = 0;
};

TEST_F(EconomizerCalculation, GivenCapacityConverges)
{
    // Target a third of the way from Q0 to the bound; with Q0 = 10 and bound = 20 that is 13.33.
    const auto [q0, bound] = capacityRange("E1");
    // A range wider than 1 keeps the target clearly inside both capacity checks.
    ASSERT_GT(bound, q0 + 1);
    const double eco = q0 + (bound - q0) / 3;
    const clsCompressor& c = select("TSTE", "E1", 2, eco);
    EXPECT_EQ(names(c.Messages().Error()), QStringList{});
    // Q0 plus the economizer capacity must meet the target within 0.05; EcoOK 0 marks the search
    // as successful.
    EXPECT_NEAR(value(c, "Q0") + value(c, "Qeco"), eco, 0.05);
    EXPECT_EQ(value(c, "EcoOK"), 0);
    expectConsistentCycle(c);
    // Without ctsca and with empty texts.
    EXPECT_EQ(c.Variables().Item("H21")->Description(), "");
}

TEST_F(EconomizerCalculation, PowerCorrectionAndOilCooling)
{
    // Set before capacityRange so the run without economizer also uses oil cooling mode 2.
    oilCoolingMode = 2;
    const auto [q0, bound] = capacityRange("E2");
    const clsCompressor& c = select("TSTE", "E2", 2, q0 + (bound - q0) / 3);
    EXPECT_EQ(names(c.Messages().Error()), QStringList{});
    expectConsistentCycle(c);
    // The discharge must lie above the 60 that conditions() sets as oil cooling, otherwise the
    // cooling power would not be exercised.
    ASSERT_GT(value(c, "T2"), 60);
    // Cooling power uses the flow sum Meco + Mev times h2 − H2cool, per hour turned into the
    // capacity's units by /3600.
    const double pcool = (value(c, "Meco") + value(c, "Mev")) * (value(c, "h2") - value(c, "H2cool")) / 3600;
    EXPECT_NEAR(value(c, "Pcool"), pcool, 1e-12 * pcool);
    // Pra must carry exactly the cooling power.
    EXPECT_EQ(value(c, "Pra"), value(c, "Pcool"));
}

TEST_F(EconomizerCalculation, TheEconomizedDischargeTemperatureLeavesOutTheCorrection)
{
    const auto [q0, bound] = capacityRange("E2");
    const clsCompressor& c = select("TSTE", "E2", 2, q0 + (bound - q0) / 3);
    EXPECT_NEAR(value(c, "T21"), 40 + 45 + 10.0001 - 10, 1e-12 * 85);
    EXPECT_EQ(c.Variables().Item("Tsca")->value().toText(), "-"); // from before, with the correction
}

TEST_F(EconomizerCalculation, TheEconomizedCurrentOfAnInverterFollowsItsPowerFactor)
{
    const clsCompressor& c = select("PQM-GB", "G3", 1, 5);
    EXPECT_EQ(names(c.Messages().Error()), QStringList{});
    const double ptaEco = value(c, "PtaEco");
    // Current from the economized power at 400 V and power factor 0.85: PtaEco = 10 gives
    // 10000/(1.732·0.85·400) ≈ 16.98.
    EXPECT_NEAR(value(c, "CAECO"), ptaEco * 1000 / (std::sqrt(3.0) * 0.85 * 400), 1e-9);
    // Injected flow adds power, so the economized power must exceed Pta.
    EXPECT_GT(ptaEco, value(c, "Pta"));
}

TEST_F(EconomizerCalculation, OilCoolingOffKeepsTheEconomizedCoolingAtZero)
{
    // oilCoolingMode keeps its default 0 here.
    const auto [q0, bound] = capacityRange("E1");
    const clsCompressor& c = select("TSTE", "E1", 2, q0 + (bound - q0) / 3);
    // With oil cooling off, Pcool and Pra stay at exactly 0 and H2cool is never added.
    EXPECT_EQ(value(c, "Pcool"), 0);
    EXPECT_EQ(value(c, "Pra"), 0);
    EXPECT_FALSE(c.Variables().Exist("H2cool"));
}

TEST_F(EconomizerCalculation, CapacityThresholds)
{
    const auto [q0, bound] = capacityRange("E1");
    // Q0 rounded through the "#.0" format, the value the first capacity check compares against.
    const double reachable = roundThroughFormat(q0, "#.0");
    struct Case
    {
        double eco;
        QStringList errors;
    };
    // Just under the rounded Q0 gives message 23; the bound itself and anything above give 24, so
    // the bound is exclusive.
    const Case cases[] = {
        {reachable - 0.01, keys({"23"})},
        {bound, keys({"24"})},
        {bound + 1, keys({"24"})},
    };
    for (const Case& k : cases) {
        const clsCompressor& c = select("TSTE", "E1", 2, k.eco);
        EXPECT_EQ(names(c.Messages().Error()), k.errors) << k.eco;
        // A rejected target leaves no evaporator flow and the condenser capacity unscaled.
        EXPECT_FALSE(c.Variables().Exist("Mev")) << k.eco;
        EXPECT_EQ(value(c, "QcEco"), value(c, "Qc")) << k.eco;
    }
    // Q0 rounded to one decimal passes the first check.
    EXPECT_FALSE(names(select("TSTE", "E1", 2, reachable).Messages().Error()).contains("messages.message23"));
}

TEST_F(EconomizerCalculation, ApproachTargetWithThePlateModel)
{
    // Mode 1 with target 5 aims at an approach T31 − T7D of 5 K, reached within 0.01 by the plate
    // model.
    const clsCompressor& c = select("TSTE", "E1", 1, 5);
    EXPECT_EQ(c.Variables().Item("EcoModel")->value().toText(), "Piastra");
    EXPECT_NEAR(value(c, "T31") - value(c, "T7D"), 5, 0.01);
    EXPECT_EQ(names(c.Messages().Error()), QStringList{});
    EXPECT_EQ(value(c, "EcoOK"), 0);
    // TSat must equal the library's temperature at the economizer pressure with the same arguments
    // as the engine.
    EXPECT_DOUBLE_EQ(value(c, "TSat"), GetRefprop("R134A")->Temperature(value(c, "Peco"), 1, 2));
    expectConsistentCycle(c);
}

TEST_F(EconomizerCalculation, AnApproachOnlyTheTankReachesMissesItsTarget)
{
    // An approach of 30 is only reachable by the tank model, which still reports message 25.
    const clsCompressor& c = select("TSTE", "E1", 1, 30);
    EXPECT_EQ(c.Variables().Item("EcoModel")->value().toText(), "Tank");
    EXPECT_EQ(names(c.Messages().Error()), keys({"25"}));
}

TEST_F(EconomizerCalculation, AnInverterWithoutCurrentReserveIsRefused)
{
    // Inverter G2 is refused with message 37 before any cycle values are added.
    const clsCompressor& c = select("PQM-GB", "G2", 1, 5);
    EXPECT_EQ(names(c.Messages().Error()), keys({"37"}));
    EXPECT_FALSE(c.Variables().Exist("Mev"));
}

TEST_F(EconomizerCalculation, CycleWithoutEconomizerFlowAndRepeated)
{
    select("TSTE", "E1", 1, 5);
    clsCompressor& c = *selections.Item(1);
    auto refprop = GetRefprop("R134A");
    // With zero injected flow the mix enthalpy equals H9, the pressure loss vanishes, Qeco is 0
    // and the liquid is not subcooled further.
    c.Variables().Item("meco")->setValue(0.0);
    evaluateEconomizerCycle(c, *refprop);
    EXPECT_DOUBLE_EQ(value(c, "H71"), value(c, "H9"));
    EXPECT_DOUBLE_EQ(value(c, "P71"), value(c, "P9"));
    EXPECT_DOUBLE_EQ(value(c, "Peco"), value(c, "P9"));
    EXPECT_EQ(value(c, "Qeco"), 0);
    EXPECT_DOUBLE_EQ(value(c, "H31"), value(c, "H3"));

    c.Variables().Item("meco")->setValue(40.0);
    evaluateEconomizerCycle(c, *refprop);
    // A second evaluation with the same flow must leave the variable count and values unchanged,
    // so the cycle overwrites its variables; SCeco stays the last one added.
    const int count = c.Variables().Count();
    const double t31 = value(c, "T31"), peco = value(c, "Peco");
    evaluateEconomizerCycle(c, *refprop);
    EXPECT_EQ(c.Variables().Count(), count);
    EXPECT_EQ(value(c, "T31"), t31);
    EXPECT_EQ(value(c, "Peco"), peco);
    EXPECT_EQ(c.Variables().Item(c.Variables().Count())->Name(), "SCeco");
}

TEST_F(EconomizerCalculation, AnAbortEndsTheCycleBeforeItsResults)
{
    select("TSTE", "E1", 1, 5);
    clsCompressor& c = *selections.Item(1);
    // Peco is removed first so its absence afterwards shows the abort stopped the cycle before its
    // results, while T7D from P9 was still written.
    c.Variables().Remove("Peco");
    c.Variables().Item("meco")->setValue(40.0);
    setAbortSelection(true);
    evaluateEconomizerCycle(c, *GetRefprop("R134A"));
    // Cleared straight away so later calls in this test are not aborted.
    setAbortSelection(false);
    EXPECT_FALSE(c.Variables().Exist("Peco"));
    EXPECT_DOUBLE_EQ(value(c, "T7D"), GetRefprop("R134A")->Temperature(value(c, "P9"), 1, 2));
}

// E3's economizer pressure runs past the critical pressure during the search: the
// compressor keeps exactly its results without economizer, one message names the value
// and the state that failed, and the run goes on with the next compressor.
TEST_F(EconomizerCalculation, AFailingCycleLeavesTheResultsWithoutEconomizer)
{
    struct Case
    {
        int mode;
        double eco;
        int oilCooling;
    };
    // Three combinations of mode, target and oil cooling, each expected to fail for E3.
    for (const Case& k : {Case{1, 3, 0}, Case{2, 22, 2}, Case{1, 3, 2}}) {
        oilCoolingMode = k.oilCooling;
        // Baseline results and messages of E3 without economizer, with the same oil cooling as the
        // economized run.
        const clsCompressor& plain = select("TSTE", "E3", 0, 0);
        const QStringList without = results(plain);
        const QStringList attention = names(plain.Messages().Attention());
        const QStringList information = names(plain.Messages().Information());

        auto c = conditions(-5, 45);
        c->setEcoCalculateMode(k.mode);
        c->setEco(k.eco);
        c->setOilCoolingCalculateMode(k.oilCooling);
        // "*" selects the whole series; four compressors with E3 second and E2 third.
        selections.Selection(c, "TSTE", "*", "R134A");
        ASSERT_EQ(selections.Count(), 4);
        const clsCompressor& failed = *selections.Item(2);
        ASSERT_EQ(failed.Model(), "E3");
        ASSERT_EQ(names(failed.Messages().Error()), QStringList{"Error..."}) << k.mode;
        // Detail of the first error, which must name T7D, its pressure and the critical pressure.
        const QString detail = failed.Messages().Error().Item(1).Detail();
        EXPECT_TRUE(detail.startsWith("economizer cycle: T7D (dew temperature at ")) << detail.toStdString();
        EXPECT_TRUE(detail.contains(" bar): ")) << detail.toStdString();
        EXPECT_TRUE(detail.contains("critical pressure")) << detail.toStdString();
        // Apart from the two economizer inputs, the failed compressor must equal its run without
        // economizer value for value.
        EXPECT_EQ(results(failed), without) << k.mode;
        EXPECT_EQ(value(failed, "QcEco"), value(failed, "Qc"));
        EXPECT_EQ(names(failed.Messages().Attention()), attention);
        EXPECT_EQ(names(failed.Messages().Information()), information);

        const clsCompressor& next = *selections.Item(3);
        EXPECT_EQ(next.Model(), "E2");
        EXPECT_FALSE(names(next.Messages().Error()).contains("Error...")) << k.mode;
        // The next compressor still gets its economized cycle.
        EXPECT_TRUE(next.Variables().Exist("Peco")) << k.mode;
    }
}

// E4's injection loss lets the economizer pressure settle too slowly for the iteration's
// pass limit: the target is reported as impossible, and every economized value belongs
// to the last pressure reached, in the order of a normal run.
TEST_F(EconomizerCalculation, APressureThatDoesNotSettleLeavesTheCycleOfItsLastValue)
{
    // Variable order of a normal economized run, for comparison with E4.
    const QStringList order = symbols(select("TSTE", "E1", 2, 22));
    const clsCompressor& c = select("TSTE", "E4", 2, 22);
    EXPECT_EQ(names(c.Messages().Error()), keys({"26"}));
    EXPECT_EQ(c.Variables().Item("EcoModel")->value().toText(), "Impossible");
    EXPECT_EQ(symbols(c), order);

    clsRefprop& r = *GetRefprop("R134A");
    const double p7 = value(c, "P7");
    const double t7 = value(c, "T7");
    // Exact equality: every economized value must be recomputed from the last P7 with the same
    // library calls.
    EXPECT_EQ(value(c, "Peco"), p7);
    EXPECT_EQ(value(c, "T7D"), r.Temperature(p7, PropertyCode::Pressure, 2));
    EXPECT_EQ(t7, value(c, "T7D") + value(c, "Sh"));
    EXPECT_EQ(value(c, "D7"), r.Density(t7, PropertyCode::Temperature, 2, p7, PropertyCode::Pressure));
    EXPECT_EQ(value(c, "H7"), r.Enthalpy(t7, PropertyCode::Temperature, p7, PropertyCode::Pressure));
    EXPECT_EQ(value(c, "T6"), r.Temperature(p7, PropertyCode::Pressure, 1));
    EXPECT_EQ(value(c, "TSat"), value(c, "T7D"));
    const double meco = value(c, "meco"), mev = value(c, "Mev");
    EXPECT_EQ(value(c, "H71"), (value(c, "H7") * meco + value(c, "H9") * mev) / (meco + mev));
    EXPECT_EQ(value(c, "Qeco"), meco * (value(c, "H7") - value(c, "H3")) / 3600);
    EXPECT_EQ(value(c, "T31"), r.Temperature(value(c, "Pc"), PropertyCode::Pressure, 2, value(c, "H31"),
                                             PropertyCode::Enthalpy));
    EXPECT_EQ(value(c, "PtaEco"),
              value(c, "Pta") + meco * (value(c, "h2") - value(c, "H71")) / (3600 * value(c, "EtaComp1")));
    EXPECT_EQ(value(c, "CopEco"), (value(c, "Q0") + value(c, "Qeco")) / value(c, "PtaEco"));
}

} // namespace
