/*
 * Runs the number functions under real system locales, one desktop at a time. Each test builds a
 * RealLocale from its parameter and fails in SetUp if that locale cannot be made active. The
 * expected texts use D and G, which are swapped for the desktop's separators, so one table serves
 * every locale. The cases cover formatting, the 15-digit text, reading text back, and C notation
 * that stays independent of the C library's locale.
 */
#include "core/Numbers.h"
#include "core/clsSystem.h"
#include "tests/support/RealLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// One of the user desktops the program meets, and the separators its texts must show.
struct Desktop
{
    const char* locale;
    QChar decimal; // what the texts must show
    // The thousands grouping separator the texts must show.
    QChar group;
};

// The separators are the system's for the locale (`locale decimal_point thousands_sep`), which
// differ from Qt's for Swedish (U+00A0), Arabic and Persian ("٫" and "٬"); C and POSIX name no
// thousands separator and group with ",".
const Desktop desktops[] = {
    {"C", '.', ','},
    {"de_DE.UTF-8", ',', '.'},
    {"it_IT.UTF-8", ',', '.'},
    {"fr_FR.UTF-8", ',', QChar(0x202F)},
    {"de_CH.UTF-8", '.', QChar(0x2019)},
    {"sv_SE.UTF-8", ',', QChar(0x202F)},
    {"tr_TR.UTF-8", ',', '.'},
    {"hi_IN.UTF-8", '.', ','},
    {"ar_EG.UTF-8", '.', ','},
    {"fa_IR.UTF-8", '.', ','},
    {"en_US.UTF-8", '.', ','},
};

// "D" and "G" in an expected text stand for the desktop's decimal and group separators.
QString expected(const char* pattern, const Desktop& desktop)
{
    // Reading the pattern as UTF-8 keeps the Unicode minus sign in the typed cases as a single
    // character.
    QString text = QString::fromUtf8(pattern);
    text.replace('D', desktop.decimal).replace('G', desktop.group);
    return text;
}

class NumbersUnderLocales : public ::testing::TestWithParam<Desktop>
{
protected:
    // If the locale is missing on the machine the test stops here, instead of running under the
    // wrong separators.
    void SetUp() override { ASSERT_TRUE(locale_.active()); }

    // As a member, it is constructed with the fixture from the test's parameter, before SetUp
    // checks it.
    RealLocale locale_{GetParam().locale};
};

TEST_P(NumbersUnderLocales, TakesItsSeparatorsFromTheSystemsRegionalSettings)
{
    const Desktop& desktop = GetParam();
    EXPECT_EQ(userDecimalSeparator(), desktop.decimal);
    EXPECT_EQ(userThousandSeparator(), desktop.group);
    EXPECT_EQ(clsSystem().DecimalSeparator(), QString(desktop.decimal));
    EXPECT_EQ(clsSystem().ThousandSeparator(), QString(desktop.group));
}

TEST_P(NumbersUnderLocales, FormatsWithTheUsersSeparatorsOnly)
{
    const Desktop& desktop = GetParam();
    // A value that rounds to zero loses its sign (-0.04 gives "D0"), while -0.125 keeps it. Halves
    // go away from zero, and 1e20 with "#0.00" writes every digit with no exponent.
    const struct { double in; const char* format; const char* text; } cases[] = {
        {2.675, "#.00", "2D68"},
        {-2.25, "#.0", "-2D3"},
        {0.25, "#.0", "D3"},
        {-0.04, "#.0", "D0"},
        {0.125, "#.00", "D13"},
        {-0.125, "#.00", "-D13"},
        {2.5, "#0", "3"},
        {-2.5, "#0", "-3"},
        {40.0, "#0.00", "40D00"},
        {1e20, "#0.00", "100000000000000000000D00"},
        {1234567.5, "#,#", "1G234G568"},
        {-1234.0, "#,#", "-1G234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.in, c.format), expected(c.text, desktop)) << c.in << " " << c.format;
}

TEST_P(NumbersUnderLocales, WritesTheFifteenDigitTextWithTheUsersSeparator)
{
    const Desktop& desktop = GetParam();
    // Only the mantissa of the exponent form takes the user's separator; "E" and the signed
    // exponent are written the same in every locale.
    const struct { double in; const char* text; } cases[] = {
        {0.1 + 0.2, "0D3"},
        {-12.5, "-12D5"},
        {40.0, "40"},
        {123456789012345.0, "123456789012345"},
        {2.0999999046325684, "2D09999990463257"},
        {1e20, "1E+20"},
        {-0.000012345, "-1D2345E-05"},
        {1e300, "1E+300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberToText(c.in), expected(c.text, desktop)) << c.in;
}

TEST_P(NumbersUnderLocales, ReadsTypedAndWrittenTextsToTheSameBits)
{
    const Desktop& desktop = GetParam();
    // A leading '+', surrounding spaces, a lower-case 'e' and the U+2212 minus are all accepted. A
    // value too small for a double reads as zero and not as an error.
    const struct { const char* text; double value; } typed[] = {
        {"-5D5", -5.5}, {"62D125", 62.125}, {" +3 ", 3.0}, {"-10", -10.0}, {"1E+20", 1e20}, {"2D5e-3", 0.0025}, {"D5", 0.5},
        {"1e-400", 0.0}, // too small for a double: zero, as before
        {"−10", -10.0},  {"−5D5", -5.5}, {"2D5E−3", 0.0025}, // the Unicode minus sign a Swedish desktop writes
    };
    for (const auto& c : typed)
        EXPECT_EQ(textToNumber(expected(c.text, desktop)), c.value) << c.text;

    // The other locale's decimal separator, an overflow, two signs, "inf", a bare sign and grouped
    // digits all read as nothing.
    const QChar other = desktop.decimal == '.' ? QChar(',') : QChar('.');
    for (const QString& refused : {QStringLiteral("-5") + other + "5", QStringLiteral("1e400"), QStringLiteral("+-5"),
                                   QStringLiteral("inf"), QStringLiteral("-"), expected("1G234", desktop), expected("−", desktop),
                                   expected("−−5", desktop)})
        EXPECT_EQ(textToNumber(refused), std::nullopt) << refused.toStdString();

    // The 15-digit text of each of these values must read back to exactly the same double, under
    // every desktop.
    for (double value : {0.1, -12.5, 1e20, 1.5e-05, 123456.789, -0.000012345, 1e300})
        EXPECT_EQ(textToNumber(numberToText(value)), value) << value;
}

TEST_P(NumbersUnderLocales, RoundsThroughTheFormatToTheSameBits)
{
    const struct { double in; const char* format; double rounded; } cases[] = {
        {2.675, "#.00", 2.68}, {37.449999, "#.0", 37.4}, {-0.04, "#.0", 0.0}, {99.995, "#.00", 100.0}, {-7.25, "#.0", -7.3},
    };
    // EXPECT_EQ compares exact bits, so the value read back must match the literal under every
    // locale.
    for (const auto& c : cases)
        EXPECT_EQ(roundThroughFormat(c.in, c.format), c.rounded) << c.in << " " << c.format;
}

TEST_P(NumbersUnderLocales, ReadsCNotationWhateverTheCLibrarysLocale)
{
    // RealLocale also sets the C library's numeric locale, yet readCNotation still reads only '.'
    // and refuses ',' and overflow.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), GetParam().locale);
    EXPECT_EQ(readCNotation("4.00000000000000e+01"), 40.0);
    EXPECT_EQ(readCNotation("-1.5e-3"), -0.0015);
    EXPECT_EQ(readCNotation("4,5"), std::nullopt);
    EXPECT_EQ(readCNotation("1e400"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Desktops, NumbersUnderLocales, ::testing::ValuesIn(desktops),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                             std::string name = info.param.locale;
                             // Test names stop at the first '.', so "de_DE.UTF-8" runs as de_DE
                             // and "C" stays C.
                             return name.substr(0, name.find('.'));
                         });

} // namespace
