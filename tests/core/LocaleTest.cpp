/*
 * Checks the number separators that the program reads from the user's settings, with the decimal
 * separator forced to a point or a comma for each run. It also reads the separators of a named
 * locale and its fallbacks when the locale lacks one. A key|text list is checked as well. The
 * fixture clears the forced separator after each test, so later tests see the system's separators
 * again.
 */
#include "core/ModuleApplication.h"
#include "core/UserLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

class LocaleTest : public ::testing::TestWithParam<QChar>
{
protected:
    void SetUp() override { overrideUserDecimalSeparator(GetParam()); }
    // Passing nullopt removes the forced separator instead of setting a new one.
    void TearDown() override { overrideUserDecimalSeparator(std::nullopt); }
};

TEST_P(LocaleTest, SeparatorsFollowTheUsersSettings)
{
    const QString decimal(GetParam());
    EXPECT_EQ(clsSystem().DecimalSeparator(), decimal);
    // The thousand separator is always whichever of point and comma the decimal separator is not.
    EXPECT_EQ(clsSystem().ThousandSeparator(), decimal == "," ? "." : ",");
}

TEST_P(LocaleTest, ToLocalDecimalReplacesEveryPoint)
{
    // ToLocalDecimal changes every '.' into the user's separator and leaves a ',' alone, so "-5,5"
    // is unchanged under both separators.
    const QString d(GetParam());
    const struct {
        const char* text;
        QString expected;
    } cases[] = {
        {"-12.5", "-12" + d + "5"},
        {"1.2.3", "1" + d + "2" + d + "3"},
        {"12", "12"},
        {"", ""},
        {"-5,5", "-5,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToLocalDecimal(c.text), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, LocaleTest, ::testing::Values(QChar('.'), QChar(',')));

TEST(SystemSeparatorsTest, LocalesWithoutUsableSeparatorsFallBack)
{
    // An unknown locale, or one that names no thousands separator, falls back to '.' and ','. When
    // the decimal separator is a comma the grouping falls back to '.'. In Latin-1 locales the
    // single byte 0xA0 is read as U+00A0.
    const struct {
        const char* locale;
        NumberSeparators separators;
    } cases[] = {
        {"xx_YY.UTF-8", {'.', ','}},           // not on this machine
        {"POSIX", {'.', ','}},                 // no thousands separator
        {"bg_BG.UTF-8", {',', '.'}},           // no thousands separator beside a comma
        {"fr_FR", {',', QChar(0x00A0)}},       // Latin-1: the no-break space is the byte 0xA0
        {"sv_SE.iso885915", {',', QChar(0x00A0)}},
    };
    for (const auto& c : cases) {
        const NumberSeparators read = numberSeparatorsOf(c.locale);
        EXPECT_EQ(read.decimal, c.separators.decimal) << c.locale;
        EXPECT_EQ(read.thousand, c.separators.thousand) << c.locale;
    }
}

TEST(SystemSeparatorsTest, AreTheEnvironmentsWhateverLocaleTheProcessRunsUnder)
{
    // The locale the environment names for numbers, as the C library chooses it.
    const char* named = "";
    // LC_ALL comes before LC_NUMERIC, which comes before LANG, and the first one that is set and
    // not empty is used, as the C library picks them.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            named = value;
            break;
        }
    }
    const NumberSeparators environment = numberSeparatorsOf(named);
    // The process's numbers follow a locale with the other decimal separator, as a library may set it.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // The process is switched to a locale with the opposite decimal separator. The checks can then
    // pass only if the user's separators come from the environment and not from the process's
    // current numeric locale.
    ASSERT_NE(std::setlocale(LC_NUMERIC, environment.decimal == ',' ? "en_US.UTF-8" : "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(userDecimalSeparator(), environment.decimal);
    EXPECT_EQ(userThousandSeparator(), environment.thousand);
    // The numeric locale is put back so later tests run under the locale they started with.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(KeyTextListTest, FindsTheTextOfAKey)
{
    // The key is trimmed of spaces and matched without regard to case, and the first match wins.
    // Entries are split at ';' and text at '|'. Anything after a second '|' is dropped. An entry
    // with no '|' has no text, empty entries are skipped, and spaces inside the text are kept.
    const struct {
        const char* key;
        const char* list;
        const char* expected;
    } cases[] = {
        {" 1 ", "0|SI;1|English", "English"},
        {"2", "0|SI;1|English", ""},
        {"a", "A|first;a|second", "first"},
        {"1", "0|SI;;1|English;", "English"},
        {"25", "100|100%;25|Start/Stop(25%)|extra", "Start/Stop(25%)"},
        {"x", "x", ""},
        {"y", "x;y| text kept ", " text kept "},
        {"", "|empty key", "empty key"},
        {"0", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetKeyValue(c.key, c.list), QString(c.expected)) << c.key << " in " << c.list;
}

} // namespace
