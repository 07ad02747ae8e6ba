/*
 * Tests SuperheatRules::check against the standard bounds table. By refrigerant, measure unit and
 * mode, a superheat inside its range is kept, while one outside is replaced by a default and
 * flagged as replaced. Mode 0 bounds the superheat itself, and any other mode bounds a temperature
 * counted from the evaporating dew point. Bounds in unit 1 are the unit-0 ones scaled by 1.8.
 * wheelClamp is checked apart from the table.
 */
#include "windows/common/inputs/SuperheatRules.h"

#include <gtest/gtest.h>

namespace {

struct SuperheatCase {
    const char* refrigerant;
    int measureUnit;
    int mode;
    double evaporatingDew;
    double superheat;
    double expected;
    bool replaced;
};

} // namespace

TEST(SuperheatRules, BoundsByRefrigerantUnitAndMode)
{
    const SuperheatRules rules(standardSuperheatBounds());
    // In unit 0, mode 0, R134A keeps 0 to 20 with a default of 10, and R290 goes up to 40; mode 1
    // keeps the dew of 2 up to 22 (42 for R290), with a default of 12. In unit 1 everything scales
    // by 1.8: mode 0 keeps up to 36 (72 for R290) with a default of 18, and mode 1 keeps 35.6 to
    // 71.6 with a default of 53.6.
    const SuperheatCase cases[] = {
        {"R134A", 0, 0, 2, 25, 10, true},
        {"R134A", 0, 0, 2, 20, 20, false},
        {"R134A", 0, 0, 2, 0, 0, false},
        {"R134A", 0, 0, 2, -0.5, 10, true},
        {"R134A", 0, 1, 2, 1, 12, true},
        {"R134A", 0, 1, 2, 22, 22, false},
        {"R134A", 0, 1, 2, 22.5, 12, true},
        {"R290", 0, 0, 2, 35, 35, false},
        {"r290", 0, 0, 2, 41, 10, true},
        {"R290", 0, 1, 2, 42, 42, false},
        {"R290", 0, 1, 2, 42.5, 12, true},
        {"R404A", 1, 0, 35.6, 40, 18, true},
        {"R404A", 1, 0, 35.6, 36, 36, false},
        {"R290", 1, 0, 35.6, 70, 70, false},
        {"R290", 1, 0, 35.6, 73, 18, true},
        {"R404A", 1, 1, 35.6, 30, 53.6, true},
        {"R404A", 1, 1, 35.6, 71.6, 71.6, false},
        {"R404A", 1, 1, 35.6, 72, 53.6, true},
        {"R290", 1, 1, 35.6, 107.6, 107.6, false},
        // Absolute mode in English: TED to TED + 72 °F for R290, the default TED + 18 °F.
        {"R290", 1, 1, 20, 92, 92, false},
        {"R290", 1, 1, 20, 92.5, 38, true},
        {"R290", 1, 1, 20, 19, 38, true},
        {"", 0, 0, 2, 21, 10, true},
        {"R134A", 0, 2, 2, 23, 12, true}, // any key other than 0 is the absolute mode
    };
    for (const SuperheatCase& c : cases) {
        const SuperheatCheck result =
            rules.check(QLatin1String(c.refrigerant), c.measureUnit, c.mode, c.evaporatingDew, c.superheat);
        EXPECT_DOUBLE_EQ(result.value, c.expected) << c.refrigerant << " " << c.measureUnit << " " << c.superheat;
        EXPECT_EQ(result.replaced, c.replaced) << c.refrigerant << " " << c.measureUnit << " " << c.superheat;
    }
}

TEST(SuperheatRules, AnEmptyTableKeepsEveryValue)
{
    // With no bounds nothing is out of range, not even 1e300.
    const SuperheatCheck result = SuperheatRules({}).check(QStringLiteral("R134A"), 0, 0, 2, 1e300);
    EXPECT_EQ(result.value, 1e300);
    EXPECT_FALSE(result.replaced);
}

TEST(SuperheatRules, WheelClampIsTheSameForEveryUnitAndRefrigerant)
{
    // With first argument 0 and second argument 2 the value is held within 0 to 20; with 1 and 2
    // it is held within 2 to 22.
    EXPECT_EQ(SuperheatRules::wheelClamp(0, 2, 20.1), 20);
    EXPECT_EQ(SuperheatRules::wheelClamp(0, 2, -0.1), 0);
    EXPECT_EQ(SuperheatRules::wheelClamp(0, 2, 7), 7);
    EXPECT_EQ(SuperheatRules::wheelClamp(1, 2, 1.85), 2);
    EXPECT_EQ(SuperheatRules::wheelClamp(1, 2, 22.1), 22);
}
