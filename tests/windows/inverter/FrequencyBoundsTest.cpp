/*
 * Checks that FrequencyBounds::read turns texts into numbers and that clamp keeps them between 20
 * and 70, under both decimal separators. LocaleOverride sets the user's decimal separator for as
 * long as it lives.
 */
#include "core/UserLocale.h"
#include "windows/inverter/FrequencyBounds.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Resets the separator with std::nullopt at scope end, so later cases and tests start without an
// override.
struct LocaleOverride
{
    explicit LocaleOverride(QChar separator) { overrideUserDecimalSeparator(separator); }
    ~LocaleOverride() { overrideUserDecimalSeparator(std::nullopt); }
};

} // namespace

TEST(FrequencyBoundsTest, TextsGiveAFrequencyWithinTheBoundsInBothLocales)
{
    struct Case
    {
        const char* text;
        float pointLocale;
        float commaLocale;
    };
    // Each row gives the expected result with '.' and then with ','. For example, "50,5" gives 50
    // with '.' but 50.5 with ','. Empty, negative, nan and inf texts all end at 20.
    const Case cases[] = {
        {"15", 20, 20},        {"75", 70, 70},          {"20", 20, 20},        {"70", 70, 70},
        {"", 20, 20},          {"abc", 20, 20},         {"65 Hz", 65, 65},     {" 62.5", 62.5f, 62.5f},
        {"62,50", 62, 62.5f},  {"70,5", 70, 70},        {"50.5", 50.5f, 50.5f}, {"50,5", 50, 50.5f},
        {"-5", 20, 20},        {"1E300", 70, 70},       {"1e400", 20, 20},     {"nan", 20, 20},
        {"inf", 20, 20},       {"5 2 Hz", 52, 52},      {"60e", 60, 60},       {"52.3", 52.3f, 52.3f},
    };
    for (const Case& c : cases) {
        for (const QChar separator : {QChar('.'), QChar(',')}) {
            // Declared inside the loop, so each separator applies to exactly one check.
            LocaleOverride locale(separator);
            const float expected = separator == '.' ? c.pointLocale : c.commaLocale;
            EXPECT_EQ(FrequencyBounds::clamp(FrequencyBounds::read(QString::fromLatin1(c.text))), expected)
                << '"' << c.text << "\" with '" << separator.toLatin1() << "'";
        }
    }
}

TEST(FrequencyBoundsTest, BoundsApplyBeforeTheNumberIsNarrowed)
{
    // clamp takes a double, so 1e300 is bounded before it could overflow a float.
    EXPECT_EQ(FrequencyBounds::clamp(1e300), 70.0f);
    EXPECT_EQ(FrequencyBounds::clamp(-1e300), 20.0f);
    EXPECT_EQ(FrequencyBounds::clamp(std::numeric_limits<double>::quiet_NaN()), 20.0f);
    EXPECT_EQ(FrequencyBounds::clamp(69.99999999), 70.0f); // nearest float
    EXPECT_TRUE(FrequencyBounds::within(20));
    EXPECT_TRUE(FrequencyBounds::within(70));
    EXPECT_FALSE(FrequencyBounds::within(70.0001));
    EXPECT_FALSE(FrequencyBounds::within(19.9999));
}
