/*
 * Unit tests for the shared helpers: FormatNumber's three-decimal output, the UTF-8 to WinAnsi and
 * PDFDocEncoding converters, the PDF name check, and literal-string escaping. Each check compares
 * a helper's return value directly, with no writer or file involved.
 */
#include "pdf/PdfDocEncoding.h"
#include "pdf/PdfNumberFormat.h"
#include "pdf/PdfTokens.h"
#include "pdf/WinAnsiEncoding.h"

#include "pdf/PdfErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FormatNumber, WritesThreeDecimalsRoundedHalfToEven)
{
    struct Case
    {
        double value;
        bool asFloat;
        const char* expected;
    };
    // Rounding goes half to even at the third decimal, so 0.0005 gives 0 and 0.0025 gives 0.002,
    // while 0.0015 rounds up to 0.002. A result that rounds to zero drops its minus sign, and
    // large values are written without an exponent.
    const Case cases[] = {
        {842, true, "842"},          {595.2, true, "595.2"},     {28.346457, true, "28.346"},
        {1190.5, true, "1190.5"},    {-12.5, true, "-12.5"},     {0.0004, true, "0"},
        {-0.0001, true, "0"},        {0.0005, false, "0"},       {0.0015, false, "0.002"},
        {0.0025, false, "0.002"},    {1e8, true, "100000000"},   {-0.0, true, "0"},
        {0.5, true, "0.5"},          {12, true, "12"},           {-128.0 / -255.0, false, "0.502"},
        {0.9995, false, "1"},        {-0.0006, false, "-0.001"}, {123456789.0, false, "123456789"},
    };
    for (const Case& c : cases) {
        const std::string text = c.asFloat ? pdf::FormatNumber(static_cast<float>(c.value), 3)
                                           : pdf::FormatNumber(c.value, 3);
        EXPECT_EQ(text, c.expected) << c.value << (c.asFloat ? " as float" : " as double");
    }
}

TEST(FormatNumber, RefusesNumbersThatAreNotFinite)
{
    // Non-finite values throw instead of producing text that is not a PDF number.
    EXPECT_THROW(pdf::FormatNumber(std::numeric_limits<float>::infinity(), 3), PdfOverflowError);
    EXPECT_THROW(pdf::FormatNumber(std::nan(""), 3), PdfOverflowError);
}

TEST(WinAnsiEncoding, MapsUtf8ToWindows1252Bytes)
{
    struct Case
    {
        const char* utf8;
        std::string expected;
    };
    // Each unmappable character becomes one question mark. The overlong form's two bytes are each
    // rejected, giving two.
    const Case cases[] = {
        {"Total", "Total"},
        {"25 \xC2\xB0" "C", "25 \xB0" "C"},          // degree sign, Latin-1 range
        {"\xE2\x82\xAC", "\x80"},                     // euro
        {"\xE2\x80\x93", "\x96"},                     // en dash
        {"\xC5\xB8", "\x9F"},                         // Y with diaeresis
        {"\xCE\xA9", "?"},                            // omega: not in the code page
        {"\xC2\x81", "?"},                            // a C1 control: not in the code page
        {"a\xFF" "b", "a?b"},                         // invalid byte
        {"\xC3", "?"},                                // cut-off sequence
        {"\xC0\xAF", "??"},                           // overlong form
    };
    for (const Case& c : cases)
        EXPECT_EQ(pdf::EncodeWinAnsi(c.utf8), c.expected) << c.utf8;
}

TEST(PdfDocEncoding, KeepsLatin1AndMapsTypographicCharacters)
{
    EXPECT_EQ(pdf::EncodePdfDoc("Caf\xC3\xA9"), "Caf\xE9");
    EXPECT_EQ(pdf::EncodePdfDoc("\xE2\x80\x93"), "\x85");          // en dash
    EXPECT_EQ(pdf::EncodePdfDoc("\xE2\x82\xAC"), "\xA0");          // euro
    EXPECT_EQ(pdf::EncodePdfDoc("\xE2\x80\x9C" "a\xE2\x80\x9D"), "\x8D" "a\x8E");
    EXPECT_EQ(pdf::EncodePdfDoc("\xCE\xA9"), "?");
}

TEST(PdfTokens, NamesAndLiteralStrings)
{
    for (const char* good : {"F1", "Frame", "Logo_2", "A,Bold", "x.y-z"})
        EXPECT_TRUE(pdf::IsValidPdfName(good)) << good;
    // Names reject the empty string, whitespace, PDF delimiters, the # escape and non-ASCII bytes.
    for (const char* bad : {"", "F 1", "F(1", "a)", "<b", "c>", "[d", "e]", "{f", "g}", "h/i", "j%", "k#20", "\xE9"})
        EXPECT_FALSE(pdf::IsValidPdfName(bad)) << bad;
    EXPECT_EQ(pdf::EscapeLiteralString("A\\B(1)"), "A\\\\B\\(1\\)");
    EXPECT_EQ(pdf::EscapeLiteralString("plain"), "plain");
    // Backslash and parentheses get a backslash, and CR and LF get their letter escapes. Tab and
    // other control bytes get a three-digit octal escape. The NUL becomes \000, so the digit 7
    // after it is not read as part of the escape. DEL passes through.
    EXPECT_EQ(pdf::EscapeLiteralString(std::string("a\r\n\t\x01\x1F\0" "7\x7F", 9)), "a\\r\\n\\011\\001\\037\\0007\x7F");
}
