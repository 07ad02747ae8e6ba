/*
 * Tests `CalculatedConditions::fromShown`, which takes the conditions a run displayed together
 * with the unit they were shown in, and keeps them in SI as `si`. Its `inUnits` method derives the
 * conditions again for either unit system. `expectSame` compares the four temperatures, the
 * subcooling, the superheat and both pressures. It does not compare the economizer or the oil
 * cooling.
 */
#include "windows/common/report/CalculatedConditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// This is the number of psia in one bar. Pressures are multiplied by it going to English and
// divided by it going back.
constexpr double BarToPsia = 14.503773773;

// R507 at -25/40 °C, a suction gas temperature of -10 °C, 5 K subcooling.
ReportConditionValues calculatedInSI()
{
    // The layout is the inputs, then the evaporating pressure and the condensing pressure, both in
    // bar.
    return {{-25, -25, 40, 40, 5, -10, 0, 110}, 2.6, 18.8};
}

void expectSame(const ReportConditionValues& actual, const ReportConditionValues& expected, const char* what)
{
    const InputValues& a = actual.inputs;
    const InputValues& e = expected.inputs;
    // The tolerance is relative to the expected value, with a floor of 1e-6 for values whose
    // magnitude is below 1.
    for (const auto& [got, want] : {std::pair{a.evaporatingDew, e.evaporatingDew}, {a.evaporatingMean, e.evaporatingMean},
                                    {a.condensingDew, e.condensingDew}, {a.condensingMean, e.condensingMean},
                                    {a.subcooling, e.subcooling}, {a.superheat, e.superheat},
                                    {actual.evaporatingPressure, expected.evaporatingPressure},
                                    {actual.condensingPressure, expected.condensingPressure}})
        EXPECT_NEAR(got, want, 1e-6 * std::max(1.0, std::abs(want))) << what;
}

} // namespace

TEST(CalculatedConditions, ARunInSIShowsInEnglishByTheSwitchsConversions)
{
    // Passed with unit 0, the values are already SI and are kept as they are. In English, -25 °C
    // becomes -13 °F, 40 °C becomes 104 °F, 5 K becomes 9 °F, the absolute -10 °C becomes 14 °F,
    // and 110 °C becomes 230 °F.
    const CalculatedConditions kept = CalculatedConditions::fromShown(calculatedInSI(), 0, 1, 0, false);
    expectSame(kept.si, calculatedInSI(), "kept as run");
    expectSame(kept.inUnits(0), calculatedInSI(), "SI");
    // An absolute superheat is a temperature, the subcooling a difference.
    expectSame(kept.inUnits(1), {{-13, -13, 104, 104, 9, 14, 0, 230}, 2.6 * BarToPsia, 18.8 * BarToPsia}, "English");
}

TEST(CalculatedConditions, ARunInEnglishIsKeptInSIAsTheEngineHadIt)
{
    struct Case
    {
        int superheatMode;
        double englishSuperheat; // as typed
        double siSuperheat;      // as the engine received it
    };
    // In mode 0, 27 °F is a difference, so 27 ÷ 1.8 gives 15 K. In mode 1, 14 °F is absolute, so
    // (14 − 32) ÷ 1.8 gives -10 °C. The pressures 37.71 and 272.67 psia are 2.6 and 18.8 bar.
    for (const Case& c : {Case{0, 27, 15}, Case{1, 14, -10}}) {
        const ReportConditionValues shown{{-13, -13, 104, 104, 9, c.englishSuperheat, 0, 230}, 37.71, 272.67};
        const CalculatedConditions kept = CalculatedConditions::fromShown(shown, 1, c.superheatMode, 0, true);
        expectSame(kept.si, {{-25, -25, 40, 40, 5, c.siSuperheat, 0, 110}, 37.71 / BarToPsia, 272.67 / BarToPsia},
                   "SI");
        expectSame(kept.inUnits(1), shown, "English again");
        EXPECT_TRUE(kept.meanFieldsShown);
        EXPECT_EQ(kept.superheatMode, c.superheatMode);
    }
}
