/*
 * Tests the numeric helpers: conversions to integers that round half to even and throw
 * NumberOverflow when out of range, and format strings that round half away from zero. It also
 * covers the 15-digit general text, the shorter text for converted values, and reading text back
 * with the user's decimal separator. SeparatorGuard forces a separator for one scope and clears it
 * again when it ends.
 */
#include "core/Numbers.h"
#include "core/UserLocale.h"

#include <gtest/gtest.h>

namespace {

// The constructor forces the given decimal separator and the destructor clears it, so each scope
// restores the user's own setting.
struct SeparatorGuard
{
    explicit SeparatorGuard(QChar separator) { overrideUserDecimalSeparator(separator); }
    ~SeparatorGuard() { overrideUserDecimalSeparator(std::nullopt); }
};

TEST(Numbers, IntegerConversionRoundsHalfToEven)
{
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. Values that
    // are not halves, such as 2.4999 and 2.5001, go to the nearest integer.
    const struct { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.in), c.out) << c.in;
        EXPECT_EQ(toInt16(c.in), c.out) << c.in;
    }
    // 254.5 lies halfway between 254 and 255, and 254 is the even one.
    EXPECT_EQ(toByte(254.5), 254);
}

TEST(Numbers, IntegerConversionOverflows)
{
    // 32767.5 rounds to the even 32768, which is one past the Int16 range. -32768.4 rounds to
    // -32768, which still fits.
    EXPECT_THROW(toInt16(32767.5), NumberOverflow); // rounds to 32768
    EXPECT_EQ(toInt16(-32768.4), -32768);
    // -0.6 rounds to -1, which is below the byte range, and NaN has no integer, so both throw.
    EXPECT_THROW(toByte(-0.6), NumberOverflow);
    EXPECT_THROW(toInt32(std::numeric_limits<double>::quiet_NaN()), NumberOverflow);
    EXPECT_THROW(toInt32(1e10), NumberOverflow);
}

TEST(Numbers, FormatsRoundHalfAwayFromZeroOnDecimalDigits)
{
    // '#' writes a digit only where one is needed, so 0.25 gives ".3" while "#0" always writes the
    // units digit. A zero or a value under one half gives an empty text with "#" or "#,#". ","
    // groups by thousands with the user's thousand separator. A carry can add a digit: 9.96
    // becomes "10.0".
    const struct { double in; const char* format; const char* dot; const char* comma; } cases[] = {
        {2.25, "#.0", "2.3", "2,3"},
        {-2.25, "#.0", "-2.3", "-2,3"},
        {2.675, "#.00", "2.68", "2,68"},   // 2.67499999... in binary; the 15-digit form decides
        {1.005, "#.00", "1.01", "1,01"},
        {0.25, "#.0", ".3", ",3"},
        {0.04, "#.0", ".0", ",0"},
        {0.04, "#0.00", "0.04", "0,04"},
        {0.005, "#0.00", "0.01", "0,01"},
        {9.96, "#.0", "10.0", "10,0"},
        {99.995, "#.00", "100.00", "100,00"},
        {0.0, "#0.00", "0.00", "0,00"},
        {0.0, "#.0", ".0", ",0"},
        {1234567.125, "#.00", "1234567.13", "1234567,13"},
        {12.0, "#.00", "12.00", "12,00"},
        {120000.0, "#,#", "120,000", "120.000"},
        {1234567.5, "#,#", "1,234,568", "1.234.568"},
        {999.5, "#,#", "1,000", "1.000"},
        {-1234.0, "#,#", "-1,234", "-1.234"},
        {35.17, "#,#", "35", "35"},
        {0.3, "#,#", "", ""},
        {0.0, "#,#", "", ""},
        {0.3, "#0", "0", "0"},
        {0.0, "#0", "0", "0"},
        {130.6, "#0", "131", "131"},
        {0.3, "#", "", ""},
        {67.4, "#", "67", "67"},
        {1234.0, "#", "1234", "1234"},
    };
    for (const auto& c : cases) {
        {
            SeparatorGuard guard('.');
            EXPECT_EQ(formatNumber(c.in, c.format), c.dot) << c.in << " " << c.format;
        }
        {
            SeparatorGuard guard(',');
            EXPECT_EQ(formatNumber(c.in, c.format), c.comma) << c.in << " " << c.format;
        }
    }
}

TEST(Numbers, RoundThroughFormatReadsBackInEitherLocale)
{
    for (QChar separator : {QChar('.'), QChar(',')}) {
        SeparatorGuard guard(separator);
        // roundThroughFormat formats the value and reads the text back under the same separator.
        // So 37.449999 becomes 37.4 after a single rounding, and -0.04 comes back as zero.
        EXPECT_DOUBLE_EQ(roundThroughFormat(2.675, "#.00"), 2.68);
        EXPECT_DOUBLE_EQ(roundThroughFormat(-0.04, "#.0"), 0.0);
        EXPECT_DOUBLE_EQ(roundThroughFormat(37.449999, "#.0"), 37.4);
    }
}

TEST(Numbers, NumberToTextUsesUserSeparator)
{
    // Up to 15 significant digits are written, so 0.1 + 0.2 becomes "0.3". Magnitudes below 0.0001
    // or too long for 15 digits switch to a mantissa with a signed exponent of at least two
    // digits. 0.00015 stays plain and 0.00001 becomes "1E-05".
    const struct { double in; const char* dot; } cases[] = {
        {0.1 + 0.2, "0.3"}, {-12.5, "-12.5"}, {100.0, "100"}, {0.0001, "0.0001"},
        {0.000001, "1E-06"}, {0.00001, "1E-05"}, {-0.000012345, "-1.2345E-05"}, {0.00015, "0.00015"}, {1e20, "1E+20"}, {123456789012345.0, "123456789012345"}, {0.0, "0"},
        {2.0999999046325684, "2.09999990463257"},
    };
    for (const auto& c : cases) {
        SeparatorGuard dot('.');
        EXPECT_EQ(numberToText(c.in), c.dot) << c.in;
    }
    SeparatorGuard comma(',');
    EXPECT_EQ(numberToText(-12.5), "-12,5");
}

TEST(Numbers, ConvertedValuesLoseTheConversionsError)
{
    // °C to °F through kelvin, as the unit switch converts.
    const auto fahrenheit = [](double celsius) { return (celsius + 273.15) * 1.8 - 459.67; };
    // Converted values are cut to 12 significant digits: 1/3 gives twelve 3s and 123456.789012345
    // gives "123456.789012". This drops the error that the kelvin round trip leaves, so -10 °C
    // reads "14" and not 13.9999999999999.
    const struct { double in; const char* dot; } cases[] = {
        {fahrenheit(-10), "14"}, {fahrenheit(-40), "-40"}, {fahrenheit(50), "122"}, {fahrenheit(-187), "-304.6"},
        {1.0 / 3, "0.333333333333"}, {123456.789012345, "123456.789012"}, {-0.000012345, "-1.2345E-05"},
        {1e20, "1E+20"}, {0.0, "0"},
    };
    SeparatorGuard dot('.');
    for (const auto& c : cases)
        EXPECT_EQ(convertedNumberText(c.in), c.dot) << c.in;
    EXPECT_EQ(numberToText(fahrenheit(-10)), "13.9999999999999"); // what the general form alone writes
    SeparatorGuard comma(',');
    // The value is about 1.39999999999999, which 12 digits round to 1.4, written with the comma in
    // force.
    EXPECT_EQ(convertedNumberText(fahrenheit(-10) / 10), "1,4");
}

TEST(Numbers, TextToNumberFollowsUserSeparator)
{
    {
        SeparatorGuard guard(',');
        // Surrounding spaces are trimmed and an exponent is accepted. A point is refused while the
        // comma is the user's separator, and the reverse holds below.
        EXPECT_EQ(textToNumber("12,5"), 12.5);
        EXPECT_EQ(textToNumber(" -0,25 "), -0.25);
        EXPECT_EQ(textToNumber("12.5"), std::nullopt);
        EXPECT_EQ(textToNumber("1E+20"), 1e20);
    }
    {
        SeparatorGuard guard('.');
        EXPECT_EQ(textToNumber("12.5"), 12.5);
        EXPECT_EQ(textToNumber(".5"), 0.5);
        EXPECT_EQ(textToNumber("12,5"), std::nullopt);
        for (const char* bad : {"", "  ", "abc", "1.2.3", "12a", "--1", "0x10", "inf", "nan"})
            EXPECT_FALSE(readsAsNumber(bad)) << bad;
    }
}

} // namespace
