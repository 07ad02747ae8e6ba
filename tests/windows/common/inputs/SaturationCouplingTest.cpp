/*
 * Tests SaturationCoupling on LinearProperties, closed-form saturation properties whose results
 * can be worked out by hand. calculate takes the name of the entered field, compared without
 * regard to case, together with the condition values, a measure unit and optionally the state of
 * the condensing side. It writes the fields derived from that entry, reports them as
 * ConditionField bits in written, and gives any reason for not writing in failure. Mean entries go
 * back through the tem and tcm polynomials, R407C's evaporating mean follows the throttled liquid,
 * and English units must describe the same state as SI. The last test pins the static follow-up
 * and rederivation rules.
 */
#include "windows/common/inputs/SaturationCoupling.h"

#include "core/clsPolynomial.h"
#include "model/clsConvert.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace ConditionField;

// Closed-form properties: the dew pressure rises linearly with the temperature, the bubble
// point lies 5 K below the dew point, the liquid enthalpy rises 1.5 kJ/kg per K and the
// throttled inlet lies 2 K below the dew point plus 1 K per 100 kJ/kg above 200.
class LinearProperties : public SaturationProperties
{
public:
    // The code defaults to R134A; tests pass R407C in either case to reach its throttled-liquid
    // rule.
    explicit LinearProperties(QString code = QStringLiteral("R134A")) : code_(std::move(code)) {}

    QString refrigerant() override { return code_; }
    // At 2 °C this gives 3.2 bar and at 40 °C it gives 7 bar, matching typical().
    double dewPressure(double t) override { return check(3 + 0.1 * t); }
    double saturationTemperature(double p, int quality) override
    {
        // Inverts dewPressure; quality 1 asks for the bubble point 5 K lower, and any other
        // quality gives the dew point.
        const double dew = (p - 3) / 0.1;
        return check(quality == 1 ? dew - 5 : dew);
    }
    // The pressure is ignored, so the liquid enthalpy depends on temperature alone: 31 °C gives
    // 246.5 kJ/kg.
    double enthalpy(double t, double) override { return check(200 + 1.5 * t); }
    double temperatureAtEnthalpy(double h, double p) override
    {
        // At 3.2 bar (dew 2 °C) and h = 246.5 the inlet is 2 - 2 + 0.465 = 0.465 °C.
        return check(saturationTemperature(p, 2) - 2 + (h - 200) / 100);
    }

    // When set, every property call throws runtime_error("no such state"), and calculate reports
    // that text as its failure.
    bool failing = false;

private:
    double check(double value) const
    {
        if (failing)
            throw std::runtime_error("no such state");
        return value;
    }

    QString code_;
};

// Dew points and pressures agree (3.2 bar at 2 °C, 7 bar at 40 °C), while the means of 1 and 38
// match no rule, so any write shows.
ConditionValues typical()
{
    ConditionValues v;
    v.evaporatingDew = 2;
    v.evaporatingMean = 1;
    v.evaporatingPressure = 3.2;
    v.condensingDew = 40;
    v.condensingMean = 38;
    v.condensingPressure = 7;
    v.subcooling = 4;
    return v;
}

class SaturationCouplingTest : public ::testing::Test
{
protected:
    clsPolynomial tem;
    clsPolynomial tcm;
};

} // namespace

TEST_F(SaturationCouplingTest, EachEntryDerivesTheOtherTwoOfItsSide)
{
    LinearProperties properties;
    const SaturationCoupling coupling(properties, tem, tcm);
    struct Case {
        const char* name;
        unsigned written;
        ConditionValues expected;
    };
    ConditionValues ted = typical();
    ted.evaporatingPressure = 3.2;
    ted.evaporatingMean = (2 + (2 - 5 - 4)) / 2.0; // the dew temperature less half the glide and subcooling
    ConditionValues pe = typical();
    pe.evaporatingDew = 2;
    pe.evaporatingMean = (2 + (2 - 5 - 4)) / 2.0;
    ConditionValues tcd = typical();
    tcd.condensingPressure = 7;
    // The average of the 40 °C dew point and the 35 °C bubble point.
    tcd.condensingMean = 37.5;
    ConditionValues pc = typical();
    pc.condensingDew = 40;
    pc.condensingMean = 37.5;
    // SC and an empty name derive nothing: nothing is written and nothing changes.
    const Case cases[] = {
        {"TED", EvaporatingPressure | EvaporatingMean, ted},
        {"ted", EvaporatingPressure | EvaporatingMean, ted},
        {"PE", EvaporatingDew | EvaporatingMean, pe},
        {"TCD", CondensingPressure | CondensingMean, tcd},
        {"tcd", CondensingPressure | CondensingMean, tcd},
        {"PC", CondensingDew | CondensingMean, pc},
        {"SC", 0, typical()},
        {"", 0, typical()},
    };
    for (const Case& c : cases) {
        ConditionValues v = typical();
        // PE and PC start with a wrong dew of 99, so getting the expected 2 and 40 proves the dew
        // was derived from the pressure.
        if (QLatin1String(c.name) == QLatin1String("PE"))
            v.evaporatingDew = 99;
        if (QLatin1String(c.name) == QLatin1String("PC"))
            v.condensingDew = 99;
        EXPECT_EQ(coupling.calculate(QLatin1String(c.name), v, 0).written, c.written) << c.name;
        EXPECT_DOUBLE_EQ(v.evaporatingDew, c.expected.evaporatingDew) << c.name;
        EXPECT_DOUBLE_EQ(v.evaporatingMean, c.expected.evaporatingMean) << c.name;
        EXPECT_DOUBLE_EQ(v.evaporatingPressure, c.expected.evaporatingPressure) << c.name;
        EXPECT_DOUBLE_EQ(v.condensingDew, c.expected.condensingDew) << c.name;
        EXPECT_DOUBLE_EQ(v.condensingMean, c.expected.condensingMean) << c.name;
        EXPECT_DOUBLE_EQ(v.condensingPressure, c.expected.condensingPressure) << c.name;
        // No entry ever writes the subcooling.
        EXPECT_EQ(v.subcooling, 4) << c.name;
    }
}

TEST_F(SaturationCouplingTest, R407CEvaporatingMeanFollowsTheThrottledLiquid)
{
    // The lowercase r407c still gets the R407C rule.
    LinearProperties properties(QStringLiteral("r407c"));
    const SaturationCoupling coupling(properties, tem, tcm);
    ConditionValues v = typical();
    v.evaporatingPressure = 3.5; // dew 5 °C
    ASSERT_EQ(coupling.calculate(QStringLiteral("PE"), v, 0).written, EvaporatingDew | EvaporatingMean);
    // Liquid at the bubble point of PC (40 - 5) less 4 K: 31 °C, h = 246.5; inlet 5 - 2 + 0.465.
    EXPECT_DOUBLE_EQ(v.evaporatingDew, 5);
    // The inlet is 3.465 °C, so the mean is (5 + 3.465) / 2 = 4.2325.
    EXPECT_DOUBLE_EQ(v.evaporatingMean, (5 + (5 - 2 + 0.465)) / 2);
}

TEST_F(SaturationCouplingTest, MeanTemperaturesGoBackThroughTheR407CPolynomialsForAnyRefrigerant)
{
    // Coefficient i is 0.01·i in tcm and 0.001·i in tem, so each term's weight identifies it in
    // the sums below.
    for (int i = 1; i <= 10; ++i) {
        tcm.setC(i, 0.01 * i);
        tem.setC(i, 0.001 * i);
    }
    LinearProperties properties;
    const SaturationCoupling coupling(properties, tem, tcm);

    ConditionValues v = typical();
    v.condensingPressure = 99; // not read
    // A condensing mean entry writes the dew point and pressure, not the mean it came from.
    ASSERT_EQ(coupling.calculate(QStringLiteral("TCM"), v, 0).written, CondensingDew | CondensingPressure);
    // The coefficients follow the order 1, x, y, x², xy, y², x³, x²y, xy², y³, as the tem sum
    // below spells out; here tcm takes the mean 38 as x with y at zero, which leaves c1, c2, c4
    // and c7.
    const double s = 38;
    const double tcd = 0.01 + 0.02 * s + 0.04 * s * s + 0.07 * s * s * s; // terms of the first variable only
    EXPECT_DOUBLE_EQ(v.condensingDew, tcd);
    EXPECT_DOUBLE_EQ(v.condensingPressure, 3 + 0.1 * tcd);

    v = typical();
    v.condensingPressure = 99; // the condensing pressure comes from the dew temperature
    ASSERT_EQ(coupling.calculate(QStringLiteral("tem"), v, 0).written, EvaporatingDew | EvaporatingPressure);
    // tem takes the evaporating mean 1 as x and, as y, the liquid enthalpy at 40 - 5 - 4 = 31 °C,
    // which is 246.5 kJ/kg.
    const double h = 200 + 1.5 * (40 - 5 - 4);
    const double m = 1;
    const double ted = 0.001 + 0.002 * m + 0.003 * h + 0.004 * m * m + 0.005 * m * h + 0.006 * h * h
        + 0.007 * m * m * m + 0.008 * m * m * h + 0.009 * m * h * h + 0.010 * h * h * h;
    EXPECT_DOUBLE_EQ(v.evaporatingDew, ted);
    EXPECT_DOUBLE_EQ(v.evaporatingPressure, 3 + 0.1 * ted);
}

TEST_F(SaturationCouplingTest, WithoutPolynomialsAMeanTemperatureGivesADewOfZero)
{
    // With no coefficients set the polynomial yields 0, so the dew becomes 0 and the pressure 3 +
    // 0.1 · 0 = 3.
    LinearProperties properties;
    const SaturationCoupling coupling(properties, tem, tcm);
    ConditionValues v = typical();
    coupling.calculate(QStringLiteral("TEM"), v, 0);
    EXPECT_EQ(v.evaporatingDew, 0);
    EXPECT_DOUBLE_EQ(v.evaporatingPressure, 3);
}

TEST_F(SaturationCouplingTest, FailuresAndOverflowsWriteNothingAndTellWhy)
{
    // Coefficient 4 weights the square of the mean, so a mean of 1e300 makes the result infinite.
    tem.setC(4, 1);
    LinearProperties properties;
    const SaturationCoupling coupling(properties, tem, tcm);
    ConditionValues v = typical();
    v.evaporatingMean = 1e300; // its square overflows
    EXPECT_EQ(coupling.calculate(QStringLiteral("TEM"), v, 0).failure, "the result is not a finite number");
    // When the result is not finite, neither field of that side is touched.
    EXPECT_EQ(v.evaporatingDew, 2);
    EXPECT_EQ(v.evaporatingPressure, 3.2);

    // A property that throws leaves the whole side as it was and passes its message on.
    properties.failing = true;
    v = typical();
    const CouplingResult failed = coupling.calculate(QStringLiteral("TED"), v, 0);
    EXPECT_EQ(failed.written, 0u);
    EXPECT_EQ(failed.failure, "no such state");
    EXPECT_EQ(v.evaporatingPressure, 3.2);
    EXPECT_EQ(v.evaporatingMean, 1);
}

TEST_F(SaturationCouplingTest, WhatDerivesFromAMissingCondensingSideIsNotWrittenAndIsNoFailure)
{
    // c1 = 7 gives TEM a dew of 7 whenever it runs, so a skipped write is visible.
    tem.setC(1, 7);
    // R407C needs the condensing side for its evaporating mean, and TEM needs the liquid enthalpy
    // from it for any refrigerant; fields that depend on it are left out.
    const struct
    {
        const char* refrigerant;
        const char* name;
        unsigned written;
    } cases[] = {
        {"R407C", "TED", EvaporatingPressure},
        {"R407C", "PE", EvaporatingDew},
        {"R407C", "TEM", 0},
        // Only R407C's mean follows the condensing pressure; the polynomials serve any refrigerant.
        {"R134A", "TED", EvaporatingPressure | EvaporatingMean},
        {"R134A", "TEM", 0},
        // A condensing entry is the side's new value.
        {"R407C", "TCD", CondensingPressure | CondensingMean},
        {"R407C", "PC", CondensingDew | CondensingMean},
    };
    for (const auto& c : cases) {
        const std::string context = std::string(c.refrigerant) + " " + c.name;
        const QLatin1String name(c.name);
        LinearProperties properties{QLatin1String(c.refrigerant)};
        const SaturationCoupling coupling(properties, tem, tcm);
        ConditionValues missing = typical();
        // A missing condensing side is no failure: failure stays empty whatever was skipped.
        const CouplingResult result = coupling.calculate(name, missing, 0, CondensingSide::Missing);
        EXPECT_EQ(result.written, c.written) << context;
        EXPECT_EQ(result.failure, QString()) << context;

        // Back with the condensing side, every field is derived as if it had never been missing.
        ConditionValues known = typical();
        // derivedFrom gives the full set of bits each entry writes when nothing is missing.
        ASSERT_EQ(coupling.calculate(name, known, 0).written, SaturationCoupling::derivedFrom(name)) << context;
        // Running the same values again with Known fills in what the Missing run skipped, matching
        // a fresh calculation.
        coupling.calculate(name, missing, 0, CondensingSide::Known);
        EXPECT_EQ(missing.evaporatingDew, known.evaporatingDew) << context;
        EXPECT_EQ(missing.evaporatingMean, known.evaporatingMean) << context;
        EXPECT_EQ(missing.evaporatingPressure, known.evaporatingPressure) << context;
    }

    // The R407C mean comes back with the liquid at PC: 40 - 5 - 4 = 31 °C, h = 246.5, inlet 2 - 2 + 0.465.
    LinearProperties r407c(QStringLiteral("R407C"));
    const SaturationCoupling coupling(r407c, tem, tcm);
    ConditionValues v = typical();
    coupling.calculate(QStringLiteral("TED"), v, 0, CondensingSide::Missing);
    EXPECT_EQ(v.evaporatingMean, 1); // not written: the window empties it
    coupling.calculate(QStringLiteral("TED"), v, 0);
    // The mean now follows: (2 + 0.465) / 2 = 1.2325.
    EXPECT_DOUBLE_EQ(v.evaporatingMean, (2 + 0.465) / 2);

    // What fails before the missing side is reached still fails.
    r407c.failing = true;
    EXPECT_EQ(coupling.calculate(QStringLiteral("TED"), v, 0, CondensingSide::Missing).failure, "no such state");
}

TEST_F(SaturationCouplingTest, EnglishUnitsDescribeTheSameStateAsSI)
{
    for (int i = 1; i <= 10; ++i) {
        tcm.setC(i, 0.01 * i);
        tem.setC(i, 0.001 * i);
    }
    clsConvert si;
    // Measure unit 0 is SI and 1 is English, as in calculate's unit argument.
    si.Initialize(0);
    clsConvert english;
    english.Initialize(1);
    const auto fahrenheit = [&](double c) { return si.ConvertValue(c, 2); };
    const auto psia = [&](double bar) {
        // Converts bar to the library's pressure unit with the SI converter, then to the English
        // application unit.
        return english.ConvertUnitsApp(si.ConvertUnitsRefprop(bar, PropertyCode::Pressure), PropertyCode::Pressure);
    };
    const auto inEnglish = [&](const ConditionValues& v) {
        return ConditionValues{fahrenheit(v.evaporatingDew), fahrenheit(v.evaporatingMean),
                               psia(v.evaporatingPressure), fahrenheit(v.condensingDew),
                               fahrenheit(v.condensingMean), psia(v.condensingPressure), v.subcooling * 1.8};
    };
    for (const char* code : {"R134A", "R407C"}) {
        LinearProperties properties{QLatin1String(code)};
        const SaturationCoupling coupling(properties, tem, tcm);
        for (const char* name : {"TED", "PE", "TCD", "PC", "TCM", "TEM"}) {
            ConditionValues siValues = typical();
            ConditionValues englishValues = inEnglish(siValues);
            // Each entry is solved in SI and, separately, in English from the converted inputs;
            // the English result must equal the converted SI result to within 1e-9, with the same
            // bits written.
            const unsigned written = coupling.calculate(QLatin1String(name), siValues, 0).written;
            EXPECT_EQ(coupling.calculate(QLatin1String(name), englishValues, 1).written, written) << code << name;
            const ConditionValues expected = inEnglish(siValues);
            EXPECT_NEAR(englishValues.evaporatingDew, expected.evaporatingDew, 1e-9) << code << name;
            EXPECT_NEAR(englishValues.evaporatingMean, expected.evaporatingMean, 1e-9) << code << name;
            EXPECT_NEAR(englishValues.evaporatingPressure, expected.evaporatingPressure, 1e-9) << code << name;
            EXPECT_NEAR(englishValues.condensingDew, expected.condensingDew, 1e-9) << code << name;
            EXPECT_NEAR(englishValues.condensingMean, expected.condensingMean, 1e-9) << code << name;
            EXPECT_NEAR(englishValues.condensingPressure, expected.condensingPressure, 1e-9) << code << name;
        }
    }
}

TEST(SaturationCouplingRules, R407CFollowUpAndUnitSwitchRederivation)
{
    // The R407C follow-up is TEM for a second argument of 1 and TED for 0, whatever the case of
    // the code; other refrigerants have none.
    EXPECT_EQ(SaturationCoupling::r407cFollowUp(QStringLiteral("R407C"), 1), QStringLiteral("TEM"));
    EXPECT_EQ(SaturationCoupling::r407cFollowUp(QStringLiteral("r407c"), 0), QStringLiteral("TED"));
    EXPECT_EQ(SaturationCoupling::r407cFollowUp(QStringLiteral("R134A"), 1), QString());

    // rederivation lists the condensing entry first, TCD or TCM from the first argument, then TED
    // or TEM from the second.
    EXPECT_EQ(SaturationCoupling::rederivation(0, 0), (QStringList{"TCD", "TED"}));
    EXPECT_EQ(SaturationCoupling::rederivation(1, 1), (QStringList{"TCM", "TEM"}));
    EXPECT_EQ(SaturationCoupling::rederivation(0, 1), (QStringList{"TCD", "TEM"}));
}
