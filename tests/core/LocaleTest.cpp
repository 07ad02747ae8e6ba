#include "core/ModuleApplication.h"
#include "core/UserLocale.h"

#include <gtest/gtest.h>

namespace {

class LocaleTest : public ::testing::TestWithParam<QChar>
{
protected:
    void SetUp() override { overrideUserDecimalSeparator(GetParam()); }
    void TearDown() override { overrideUserDecimalSeparator(std::nullopt); }
};

TEST_P(LocaleTest, SeparatorsFollowTheUsersSettings)
{
    const QString decimal(GetParam());
    EXPECT_EQ(clsSystem().DecimalSeparator(), decimal);
    EXPECT_EQ(clsSystem().ThousandSeparator(), decimal == "," ? "." : ",");
}

TEST_P(LocaleTest, ToLocalDecimalReplacesEveryPoint)
{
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

TEST(KeyTextListTest, FindsTheTextOfAKey)
{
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
