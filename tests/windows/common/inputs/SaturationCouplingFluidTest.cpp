/*
 * Runs SaturationCoupling and SaturationRange against real refrigerant data through
 * RefpropSaturationProperties, with a test catalogue of refrigerants connected for each test. The
 * cases compare the coupling's results with direct GetRefprop calls and with published values.
 * They check R134A pressures and a dew point recovered from its pressure, and R407C means that
 * follow the glide and the throttled liquid. They also check that English inputs describe the SI
 * state, and that an unknown refrigerant changes nothing. The last cases check where the
 * saturation range and the largest subcooling end.
 */
#include "windows/common/inputs/RefpropSaturationProperties.h"
#include "windows/common/inputs/SaturationCoupling.h"
#include "windows/common/inputs/SaturationRange.h"

#include "core/ModuleApplication.h"
#include "core/clsPolynomial.h"
#include "model/SHARED.h"
#include "tests/support/TestCatalogue.h"

#include <gtest/gtest.h>

namespace {

using namespace ConditionField;

// The coupling against the program's fluid library, on a catalogue of refrigerants.
class SaturationCouplingFluidTest : public ::testing::Test
{
protected:
    // Each test gets a fresh refrigerants folder connected as the catalogue, and the shared
    // Refprop is set to null before and after it, so no fluid loaded by one test reaches the next.
    SaturationCouplingFluidTest()
    {
        EXPECT_TRUE(connectCatalogue(folder.path()));
        setSharedRefprop(nullptr);
    }
    ~SaturationCouplingFluidTest() override
    {
        setSharedRefprop(nullptr);
        releaseDatabase();
    }

    // SI values for measure unit 0: dew points of 2 and 40 °C and 5 K of subcooling.
    static ConditionValues conditions()
    {
        ConditionValues v;
        v.evaporatingDew = 2;
        v.condensingDew = 40;
        v.subcooling = 5;
        return v;
    }

    TestProgramFolder folder{QStringLiteral("refrigerants")};
    // No coefficients are set here, and no case enters a mean temperature.
    clsPolynomial tem;
    clsPolynomial tcm;
};

} // namespace

TEST_F(SaturationCouplingFluidTest, R134AHasNoGlide)
{
    RefpropSaturationProperties properties(QStringLiteral("R134A"));
    const SaturationCoupling coupling(properties, tem, tcm);
    ConditionValues v = conditions();
    ASSERT_EQ(coupling.calculate(QStringLiteral("TCD"), v, 0).written, CondensingPressure | CondensingMean);
    // The coupling's pressure equals the library's own Pressure call for the same 40 °C.
    EXPECT_DOUBLE_EQ(v.condensingPressure, GetRefprop(QStringLiteral("R134A"))->Pressure(40, 2));
    EXPECT_NEAR(v.condensingPressure, 10.166, 0.01); // published saturation pressure at 40 °C
    EXPECT_NEAR(v.condensingMean, 40, 1e-6);

    ASSERT_EQ(coupling.calculate(QStringLiteral("TED"), v, 0).written, EvaporatingPressure | EvaporatingMean);
    EXPECT_NEAR(v.evaporatingPressure, 3.1461, 0.005);
    // With no glide the mean is the dew point less half the subcooling: 2 - 5 / 2 = -0.5 °C.
    EXPECT_NEAR(v.evaporatingMean, 2 - 5 / 2.0, 1e-6);

    // Typing the pressure just found gives the dew temperature back.
    v.evaporatingDew = 0;
    ASSERT_EQ(coupling.calculate(QStringLiteral("PE"), v, 0).written, EvaporatingDew | EvaporatingMean);
    EXPECT_NEAR(v.evaporatingDew, 2, 1e-6);
}

TEST_F(SaturationCouplingFluidTest, R407CMeanTemperaturesFollowTheGlide)
{
    RefpropSaturationProperties properties(QStringLiteral("R407C"));
    const SaturationCoupling coupling(properties, tem, tcm);
    ConditionValues v = conditions();
    coupling.calculate(QStringLiteral("TCD"), v, 0);
    const auto refprop = GetRefprop(QStringLiteral("R407C"));
    // The bubble point is taken at the condensing pressure with quality 1, and the condensing mean
    // is its average with the 40 °C dew point.
    const double bubble = refprop->Temperature(v.condensingPressure, PropertyCode::Pressure, 1);
    EXPECT_DOUBLE_EQ(v.condensingMean, (bubble + 40) / 2);
    EXPECT_GT(40 - bubble, 4); // R407C glides by some 5 K
    EXPECT_LT(40 - bubble, 6);

    ASSERT_EQ(coupling.calculate(QStringLiteral("TED"), v, 0).written, EvaporatingPressure | EvaporatingMean);
    // Rebuilds the expected mean: the liquid 5 K below the bubble point keeps its enthalpy through
    // the throttle, its temperature at the evaporating pressure is the inlet, and the mean
    // averages the inlet with the 2 °C dew point.
    const double h = refprop->Enthalpy(bubble - 5, PropertyCode::Temperature, v.condensingPressure,
                                       PropertyCode::Pressure);
    const double inlet =
        refprop->Temperature(h, PropertyCode::Enthalpy, 2, v.evaporatingPressure, PropertyCode::Pressure);
    EXPECT_DOUBLE_EQ(v.evaporatingMean, (inlet + 2) / 2);
    EXPECT_LT(inlet, 2);
    EXPECT_GT(inlet, -6);
}

TEST_F(SaturationCouplingFluidTest, EnglishR407CGivesTheSIState)
{
    RefpropSaturationProperties properties(QStringLiteral("R407C"));
    const SaturationCoupling coupling(properties, tem, tcm);
    ConditionValues si = conditions();
    coupling.calculate(QStringLiteral("TCD"), si, 0);
    coupling.calculate(QStringLiteral("TED"), si, 0);

    ConditionValues english;
    // The same state in English units: 35.6 °F is 2 °C, 104 °F is 40 °C, and 9 °F of subcooling is
    // 5 K.
    english.evaporatingDew = 35.6;
    english.condensingDew = 104;
    english.subcooling = 9;
    coupling.calculate(QStringLiteral("TCD"), english, 1);
    coupling.calculate(QStringLiteral("TED"), english, 1);
    // °F converts to °C as (F - 32) / 1.8 and psi to bar by 0.0689475729, so both runs must land
    // on one state.
    EXPECT_NEAR((english.evaporatingMean - 32) / 1.8, si.evaporatingMean, 1e-9);
    EXPECT_NEAR((english.condensingMean - 32) / 1.8, si.condensingMean, 1e-9);
    EXPECT_NEAR(english.evaporatingPressure * 0.0689475729, si.evaporatingPressure, 1e-6);
    EXPECT_NEAR(english.condensingPressure * 0.0689475729, si.condensingPressure, 1e-6);
}

TEST_F(SaturationCouplingFluidTest, ARefrigerantWithoutFluidFilesChangesNothing)
{
    RefpropSaturationProperties properties(QStringLiteral("RNOFILE"));
    const SaturationCoupling coupling(properties, tem, tcm);
    ConditionValues v = conditions();
    v.evaporatingPressure = 1.5;
    EXPECT_EQ(coupling.calculate(QStringLiteral("TED"), v, 0).written, 0u);
    EXPECT_EQ(v.evaporatingPressure, 1.5);
}

TEST_F(SaturationCouplingFluidTest, TheSaturationRangeEndsWhereTheLibraryStopsAnswering)
{
    // Published: R134a 101.06 °C and 40.59 bar at the critical point, triple point -103.3 °C
    // and 0.0039 bar; R407C's critical pressure 46.3 bar.
    RefpropSaturationProperties r134a(QStringLiteral("R134a"));
    const std::optional<SaturationRange> range = SaturationRange::find(r134a);
    ASSERT_TRUE(range.has_value());
    EXPECT_NEAR(range->criticalTemperature, 101.06, 0.05);
    EXPECT_NEAR(range->criticalPressure, 40.59, 0.05);
    EXPECT_NEAR(range->lowestTemperature, -103.3, 0.05);
    EXPECT_NEAR(range->lowestPressure, 0.0039, 0.0002);
    // Just inside each edge the coupling answers, just outside it does not.
    EXPECT_NO_THROW(r134a.dewPressure(range->criticalTemperature - 0.01));
    EXPECT_ANY_THROW(r134a.dewPressure(range->criticalTemperature + 0.01));

    RefpropSaturationProperties r407c(QStringLiteral("R407C"));
    const std::optional<SaturationRange> blend = SaturationRange::find(r407c);
    ASSERT_TRUE(blend.has_value());
    EXPECT_NEAR(blend->criticalPressure, 46.3, 1);

    RefpropSaturationProperties none(QStringLiteral("RNOFILE"));
    // Without fluid files there is no range, and find returns an empty optional.
    EXPECT_FALSE(SaturationRange::find(none).has_value());
}

TEST_F(SaturationCouplingFluidTest, ASubcoolingBeyondTheLiquidsRangeKeepsWhatDoesNotDependOnIt)
{
    // R407C's mean follows the subcooled liquid; its dew pressure does not.
    RefpropSaturationProperties properties(QStringLiteral("R407C"));
    const SaturationCoupling coupling(properties, tem, tcm);
    ConditionValues v = conditions();
    coupling.calculate(QStringLiteral("TCD"), v, 0);
    // With 1000 K of subcooling the liquid lies outside the library's range, so the R407C
    // evaporating mean cannot be found.
    v.subcooling = 1000;
    v.evaporatingMean = 7;
    const CouplingResult result = coupling.calculate(QStringLiteral("TED"), v, 0);
    // Only the pressure is written, from the 2 °C dew point; the mean keeps the 7 set above, and
    // failure carries the reason.
    EXPECT_EQ(result.written, EvaporatingPressure);
    EXPECT_FALSE(result.failure.isEmpty());
    EXPECT_DOUBLE_EQ(v.evaporatingPressure, GetRefprop(QStringLiteral("R407C"))->Pressure(2, 2));
    EXPECT_EQ(v.evaporatingMean, 7);
}

TEST_F(SaturationCouplingFluidTest, TheLargestSubcoolingEndsWhereTheLibraryStopsAnsweringForTheLiquid)
{
    // R134a's triple point is -103.3 °C: from a bubble point of 40 °C, some 143.3 K.
    RefpropSaturationProperties r134a(QStringLiteral("R134a"));
    const std::optional<double> largest = SaturationRange::largestSubcooling(r134a, 40);
    ASSERT_TRUE(largest.has_value());
    EXPECT_NEAR(*largest, 143.3, 0.05);
    // What the calculation evaluates, just inside and just outside.
    const double pressure = r134a.dewPressure(40);
    EXPECT_NO_THROW(r134a.enthalpy(40 - (*largest - 0.01), pressure));
    EXPECT_ANY_THROW(r134a.enthalpy(40 - (*largest + 0.01), pressure));

    RefpropSaturationProperties r407c(QStringLiteral("R407C"));
    // For the R407C blend the limit counts from the bubble point at the 40 °C dew pressure, not
    // from the dew point.
    const double bubble = r407c.saturationTemperature(r407c.dewPressure(40), 1);
    const std::optional<double> blend = SaturationRange::largestSubcooling(r407c, 40);
    ASSERT_TRUE(blend.has_value());
    EXPECT_NO_THROW(r407c.enthalpy(bubble - (*blend - 0.01), r407c.dewPressure(40)));
    EXPECT_ANY_THROW(r407c.enthalpy(bubble - (*blend + 0.01), r407c.dewPressure(40)));

    // No condensing point, no limit.
    EXPECT_FALSE(SaturationRange::largestSubcooling(r134a, 150).has_value());
    RefpropSaturationProperties none(QStringLiteral("RNOFILE"));
    EXPECT_FALSE(SaturationRange::largestSubcooling(none, 40).has_value());
}
