/*
 * Checks the texts in the built catalogue. Every dictionary and help key must exist in each
 * language, and the user's language must win over English. The fixture connects the catalogue
 * before each test and releases the application and database objects afterwards, so each test
 * starts with fresh globals.
 */
#include "core/ModuleApplication.h"
#include "tests/support/TestCatalogue.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The program's own catalogue, as the build makes it from data/.
class SampleTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connectCatalogue());
    }
    void TearDown() override
    {
        releaseApplication();
        releaseDatabase();
    }

    static QStringList keysNotInEveryLanguage(const QString& table, const QString& key, const QString& language)
    {
        QStringList keys;
        // %1 is the table, %2 the key column and %3 the language column. Keys are grouped ignoring
        // case and outer spaces. A group is listed when its number of distinct languages, compared
        // without case, differs from the number of rows in tLanguages.
        Recordset rows = oDatabase().Execute(
            QStringLiteral("SELECT %2 AS fKey FROM %1 GROUP BY lower(trim(%2)) "
                           "HAVING count(DISTINCT lower(%3)) <> (SELECT count(*) FROM tLanguages) ORDER BY 1")
                .arg(table, key, language));
        for (; !rows.isEOF(); rows.MoveNext())
            keys << rows.value("fKey").toString();
        return keys;
    }
};

TEST_F(SampleTextsTest, EveryTextIsThereInEveryLanguage)
{
    EXPECT_EQ(keysNotInEveryLanguage("tDictionary", "fVariableName", "fLanguageID"), QStringList());
    EXPECT_EQ(keysNotInEveryLanguage("thelp", "ffield", "flanguage"), QStringList());
}

TEST_F(SampleTextsTest, TheUsersLanguageComesOverEnglish)
{
    // English is loaded first and German second, so German texts win. The lookups show that keys
    // are matched without regard to case.
    oApplication().populateDictionary("en-EN", "de-DE");
    EXPECT_EQ(oApplication().DictionaryRead("MDIMain.Menu.File"), "&Datei");
    EXPECT_EQ(oApplication().DictionaryRead("mdimain.caption"), "Quendrix Verdichterauswahl");
    EXPECT_TRUE(oApplication().DictionaryRead("help.txtted.rtf").startsWith("{\\rtf1"));
    EXPECT_TRUE(oApplication().DictionaryRead("help.txtted.rtf").contains("Taupunkt"));
}

} // namespace
