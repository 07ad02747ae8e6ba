#include "core/ModuleApplication.h"
#include "engine/SignRule.h"
#include "engine/clsSelections.h"
#include "model/clsRefprop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <functional>

namespace {

// The searches against a scripted cycle: T31, T6, T7D and Qeco as functions of meco.
class EconomizerSearch : public ::testing::Test
{
protected:
    EconomizerSearch()
    {
        setAbortSelection(false);
        selections.setEcoCycle([this](clsCompressor& ccps, clsRefprop&) {
            const double meco = ccps.Variables().Item("meco")->value().toDouble();
            flows.push_back(meco);
            clsVariables& v = ccps.Variables();
            v.add("T31", t31(meco));
            v.add("T6", t6(meco));
            v.add("T7D", t7d(meco));
            v.add("Qeco", qeco(meco));
            if (static_cast<int>(flows.size()) == abortAtCall)
                setAbortSelection(true);
        });
    }
    ~EconomizerSearch() override { setAbortSelection(false); }

    void prepare(double eco, double q0, double mev)
    {
        clsVariables& v = compressor.Variables();
        v.add("Eco", eco);
        v.add("Q0", q0);
        v.add("Mev", mev);
        v.add("Meco", mev * 0.01);
        v.add("EcoOK", true);
        v.add("EcoModel", QStringLiteral("Impossible"));
    }

    double value(const char* symbol) const { return compressor.Variables().Item(symbol)->value().toDouble(); }
    QString model() const { return compressor.Variables().Item("EcoModel")->value().toText(); }
    int messages26() const { return compressor.Messages().Error().Count(); }

    clsSelections selections;
    clsCompressor compressor;
    clsRefprop unused;
    std::vector<double> flows;
    int abortAtCall = 0;
    std::function<double(double)> t31 = [](double) { return 30.0; };
    std::function<double(double)> t6 = [](double) { return 5.0; };
    std::function<double(double)> t7d = [](double) { return 10.0; };
    std::function<double(double)> qeco = [](double meco) { return 0.05 * meco; };
};

TEST(SignRuleTest, HalvesOnTheSecondAndFourthOfAlternatingSigns)
{
    SignRule<float> rule;
    rule.setPrevious(-1);
    float x = 0.1f;
    std::vector<float> factors;
    for (double difference : {1.0, -1.0, 1.0, -1.0}) {
        rule.apply(difference, x);
        factors.push_back(x);
    }
    EXPECT_EQ(factors, (std::vector<float>{0.1f, 0.05f, 0.05f, 0.025f}));
}

TEST_F(EconomizerSearch, CapacityTargetConverges)
{
    prepare(12, 10, 200); // Qeco = 0.05 meco: the flow 40 meets 12 kW
    selections.Eco_Q0(compressor, unused);
    EXPECT_NEAR(value("Q0") + value("Qeco"), 12, 0.05);
    EXPECT_EQ(value("EcoOK"), 0);
    EXPECT_EQ(model(), "Piastra"); // T31 - T7D = 20 > Eco
    EXPECT_EQ(messages26(), 0);
    EXPECT_EQ(flows.front(), 1);
    EXPECT_EQ(flows.at(1), 2);
}

TEST_F(EconomizerSearch, CapacityOutcomes)
{
    struct Case
    {
        const char* name;
        double eco, mev;
        double t31;
        int abortAtCall;
        double meco;     // NaN: not checked
        double ecoOK;
        const char* model;
        int messages26;
    };
    const Case cases[] = {
        {"target below the smallest flow", 9, 200, 30, 0, 1, -1, "Impossible", 1},
        {"flow above 1.5 mev", 30, 200, 30, 0, NAN, 0, "Impossible", 1},
        {"tank", 12, 200, 8, 0, NAN, 0, "Tank", 0},
        {"neither plate nor tank", 12, 200, 4, 0, NAN, 0, "Impossible", 1},
        {"abort at the smallest flow", 12, 200, 30, 1, 1, -1, "Impossible", 0},
        {"abort inside the loop", 12, 200, 30, 5, NAN, 0, "Piastra", 0},
        {"no evaporator flow: pass limit", 12, 0, 30, 0, 0, 0, "Impossible", 1},
    };
    for (const Case& c : cases) {
        compressor.Messages().Error().Clear();
        flows.clear();
        setAbortSelection(false);
        abortAtCall = c.abortAtCall;
        const double t31Value = c.t31;
        t31 = [t31Value](double) { return t31Value; };
        prepare(c.eco, 10, c.mev);
        selections.Eco_Q0(compressor, unused);
        if (!std::isnan(c.meco)) {
            EXPECT_EQ(value("meco"), c.meco) << c.name;
        }
        EXPECT_EQ(value("EcoOK"), c.ecoOK) << c.name;
        EXPECT_EQ(model(), c.model) << c.name;
        EXPECT_EQ(messages26(), c.messages26) << c.name;
    }
    // The flow that first exceeded the bound stays.
    setAbortSelection(false);
    abortAtCall = 0;
    compressor.Messages().Error().Clear();
    t31 = [](double) { return 30.0; };
    prepare(30, 10, 200);
    selections.Eco_Q0(compressor, unused);
    EXPECT_GT(value("meco"), 300);
    EXPECT_EQ(value("meco"), flows.back());
}

// The tank flow settles at 100 where the liquid jumps between 1 K above and 1 K below T6:
// the step factor halves away and the liquid never comes within 0.01 K of T6.
double tankLiquidNeverAtT6(double meco)
{
    return meco > 100 ? 4.0 : 6.0;
}

// The limits only bound a search that would run on forever: 5,000 passes for the capacity,
// plate and tank searches alike, each after its starting evaluations.
TEST_F(EconomizerSearch, PassLimitsBoundSearchesThatNeverConverge)
{
    prepare(12, 10, 0); // no evaporator flow: the capacity search cannot move
    selections.Eco_Q0(compressor, unused);
    EXPECT_EQ(flows.size(), 2u + 5000u);
    EXPECT_EQ(model(), "Impossible");
    EXPECT_EQ(messages26(), 1);

    flows.clear();
    compressor.Messages().Error().Clear();
    // The approach jumps between 4 and 6 K at the flow 100: the flow settles there, the step
    // factor halves away, and the approach never comes within 0.01 K of 5 K.
    prepare(5, 10, 1000);
    t31 = [](double meco) { return meco > 100 ? 14.0 : 16.0; };
    selections.Eco_Automatic(compressor, unused);
    EXPECT_EQ(flows.size(), 2u + 5000u);
    EXPECT_EQ(model(), "Impossible");
    EXPECT_EQ(messages26(), 1);

    flows.clear();
    compressor.Messages().Error().Clear();
    prepare(30, 10, 1000); // 1 K at the smallest flow is short of 30 K: straight to the tank
    t31 = tankLiquidNeverAtT6;
    selections.Eco_Automatic(compressor, unused);
    EXPECT_EQ(flows.size(), 1u + 5000u);
    EXPECT_EQ(model(), "Impossible");
    EXPECT_EQ(messages26(), 1);
}

// The progress window's Abort is an event: a search that never converges hears it at its
// next pass instead of holding the program for thousands.
TEST_F(EconomizerSearch, TheTankSearchHearsAnAbortBetweenTwoPasses)
{
    prepare(30, 10, 1000);
    t31 = tankLiquidNeverAtT6;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { setAbortSelection(true); }, Qt::QueuedConnection);
    selections.Eco_Automatic(compressor, unused);
    EXPECT_EQ(flows.size(), 2u); // the smallest flow and the tank's first pass
    EXPECT_EQ(model(), "Tank");
    EXPECT_EQ(messages26(), 0);
}

TEST_F(EconomizerSearch, ApproachTargetWithThePlateModel)
{
    prepare(5, 10, 1000);
    t31 = [](double meco) { return 40 - 0.1 * meco; }; // T31 - T7D = 5 at the flow 250
    selections.Eco_Automatic(compressor, unused);
    EXPECT_EQ(model(), "Piastra");
    EXPECT_NEAR(value("T31") - value("T7D"), 5, 0.01);
    EXPECT_EQ(value("EcoOK"), 0);
    EXPECT_EQ(messages26(), 0);
}

TEST_F(EconomizerSearch, ApproachOutcomes)
{
    struct Case
    {
        const char* name;
        double eco;
        std::function<double(double)> t31, t7d;
        int abortAtCall;
        double ecoOK;
        const char* model;
        int messages26;
    };
    const Case cases[] = {
        {"liquid below T6 at the smallest flow", 5, [](double) { return 4.0; }, [](double) { return 10.0; }, 0, -1,
         "Impossible", 1},
        // T31 - T6 = 20 - 0.1 meco: the tank flow 200
        {"straight to the tank", 30, [](double m) { return 25 - 0.1 * m; }, [](double) { return 10.0; }, 0, 0, "Tank",
         0},
        {"tank flow out of bounds", 30, [](double m) { return 25 + 0.1 * m; }, [](double) { return 10.0; }, 0, 0,
         "Impossible", 1},
        {"abort at the smallest flow", 5, [](double m) { return 40 - 0.1 * m; }, [](double) { return 10.0; }, 1, -1,
         "Impossible", 0},
        {"abort in the plate search", 5, [](double m) { return 40 - 0.1 * m; }, [](double) { return 10.0; }, 4, 0,
         "Piastra", 0},
        {"abort in the tank search", 30, [](double m) { return 25 - 0.1 * m; }, [](double) { return 10.0; }, 3, 0,
         "Tank", 0},
        // Eco 0: no first estimate; the plate search aims at T31 = T7D.
        {"zero approach", 0, [](double m) { return 40 - 0.1 * m; }, [](double) { return 10.0; }, 0, 0, "Piastra", 0},
    };
    for (const Case& c : cases) {
        compressor.Messages().Error().Clear();
        flows.clear();
        setAbortSelection(false);
        abortAtCall = c.abortAtCall;
        t31 = c.t31;
        t7d = c.t7d;
        prepare(c.eco, 10, 1000);
        selections.Eco_Automatic(compressor, unused);
        EXPECT_EQ(value("EcoOK"), c.ecoOK) << c.name;
        EXPECT_EQ(model(), c.model) << c.name;
        EXPECT_EQ(messages26(), c.messages26) << c.name;
        if (c.abortAtCall == 0 && c.messages26 == 0 && c.eco == 30) {
            EXPECT_EQ(flows.at(1), 50) << c.name; // 5 x 0.01 x mev
        }
    }
}

TEST_F(EconomizerSearch, APlateFlowBelowOneSwitchesToTheTankWithFiveTimesTheFlow)
{
    prepare(5, 10, 1000);
    t31 = [](double meco) { return 40 - 0.1 * meco; };
    t6 = [](double) { return 30.0; };
    t7d = [](double) { return 38.0; }; // the approach can never reach 5 K
    selections.Eco_Automatic(compressor, unused);
    // meco = 1; 10 (plate start); 10 (1/5 - 1) (0.1 (-4) / 10 + 1) = -7.68 is below 1.
    ASSERT_GE(flows.size(), 4u);
    EXPECT_DOUBLE_EQ(flows.at(2), 10 * (1.0 / 5 - 1) * (0.1f * -4.0 / 10 + 1));
    EXPECT_DOUBLE_EQ(flows.at(3), 5 * flows.at(2));
    EXPECT_EQ(model(), "Tank");
    EXPECT_NEAR(value("T31") - value("T6"), 0, 0.01);
}

} // namespace
