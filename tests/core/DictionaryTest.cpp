/*
 * Tests the text dictionary of clsApplication, loaded from the "texts" test catalogue through the
 * global oDatabase(). populateDictionary(default, alternative) loads entries keyed by trimmed,
 * lower-cased names, and DictionaryRead gives the alternative text unless it is empty or null. A
 * new load replaces the old entries, and without a connection the dictionary is empty and nothing
 * is shown. A failing query propagates from populateDictionary, but loadDictionary shows it once
 * as a message. TearDown releases the global objects so no state passes between tests.
 */
#include "core/CatalogueAccount.h"
#include "core/DatabaseException.h"
#include "core/ModuleApplication.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestCatalogue.h"

#include <gtest/gtest.h>

namespace {

class DictionaryTest : public ::testing::Test
{
protected:
    // ASSERT inside a void helper only leaves the helper, so a failed connect still lets the test
    // body run.
    void connect(const TestProgramFolder& catalogue)
    {
        const CatalogueAccount account = builtInCatalogueAccount();
        ASSERT_TRUE(oDatabase().Connect(catalogue.connectionString(account.userName, account.password)));
    }
    void SetUp() override { connect(folder); }
    // Releases the global application and database so the next test connects afresh.
    void TearDown() override
    {
        releaseApplication();
        releaseDatabase();
    }

    TestProgramFolder folder{QStringLiteral("texts")};
    clsApplication application;
};

TEST_F(DictionaryTest, LooksUpTextsOfBothLanguages)
{
    // English is the default and Italian the alternative.
    application.populateDictionary("en-EN", "it-IT");
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"no.such.key", ""},
        {"mdimain.caption", "Selezione compressori"},
        {"MDIMAIN.CAPTION", "Selezione compressori"},
        {" mdimain.caption ", ""}, // blanks around the key are part of it
        {"only.default", "Only in English"},
        {"only.alternative", "Solo in italiano"},
        {"empty.alternative", "Default text"},
        {"null.alternative", "Default text"},
        {"blank.alternative", "   "}, // blanks are a text of their own
        {"only.german", ""},
        {"help.txtted.rtf", "Temperatura di rugiada di evaporazione"}, // " TxtTED " trimmed and lowered
        {"HELP.TXTTCD.RTF", "second row"},                          // the later row wins
        {"help.txtsh.rtf", ""},
    };
    // Lookups ignore the key's case but not blanks around it; an empty or null alternative falls
    // back to the default, a blank one does not.
    for (const auto& c : cases)
        EXPECT_EQ(application.DictionaryRead(c.key), QString(c.text)) << c.key;

    // The lookup key is lowered too, and both Key and Name hold the trimmed, lowered row key.
    const clsDictionaryEntry* entry = application.DictionaryEntry("Help.TxtTed.rtf");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Key(), "help.txtted.rtf");
    EXPECT_EQ(entry->Name(), "help.txtted.rtf");
    EXPECT_EQ(entry->DefaultText(), "Evaporating dew temperature");
    EXPECT_EQ(entry->AlternativeText(), "Temperatura di rugiada di evaporazione");
    EXPECT_EQ(application.DictionaryEntry("  "), nullptr);
    EXPECT_EQ(application.DictionaryEntry("no.such.key"), nullptr);
}

TEST_F(DictionaryTest, NothingIsFoundBeforeTheFirstLoad)
{
    EXPECT_EQ(application.DictionaryRead("mdimain.caption"), "");
    EXPECT_EQ(application.DictionaryEntry("mdimain.caption"), nullptr);
}

TEST_F(DictionaryTest, AlternativeLanguageEqualToTheDefaultOrEmptyLoadsOnlyTheDefault)
{
    // An alternative equal to the default ignoring case, or an empty one, loads the default
    // language only.
    for (const char* alternative : {"en-EN", "EN-en", ""}) {
        application.populateDictionary("en-EN", alternative);
        EXPECT_EQ(application.DictionaryRead("mdimain.caption"), "Compressor selection") << alternative;
        EXPECT_EQ(application.DictionaryRead("only.alternative"), "") << alternative;
        EXPECT_EQ(application.DictionaryRead("help.txtted.rtf"), "Evaporating dew temperature") << alternative;
        EXPECT_EQ(application.DictionaryEntry("help.txtSH.rtf"), nullptr) << alternative;
    }
}

TEST_F(DictionaryTest, ANewLoadDropsTheTextsOfTheLastOne)
{
    application.populateDictionary("en-EN", "it-IT");
    // The German load must drop the Italian-only entry and add German texts over the English
    // defaults.
    application.populateDictionary("en-EN", "de-DE");
    EXPECT_EQ(application.DictionaryRead("mdimain.menu.file"), "Datei");
    EXPECT_EQ(application.DictionaryRead("mdimain.caption"), "Compressor selection");
    EXPECT_EQ(application.DictionaryRead("only.alternative"), "");
    EXPECT_EQ(application.DictionaryRead("only.german"), "Nur auf Deutsch");
}

TEST_F(DictionaryTest, WithoutAConnectionTheDictionaryIsEmpty)
{
    application.populateDictionary("en-EN", "it-IT");
    // The released database is replaced by an unconnected one, so the load finds nothing and
    // raises no message.
    releaseDatabase(); // a fresh database object has nothing to connect to
    MessageRecorder messages;
    application.populateDictionary("en-EN", "it-IT");
    EXPECT_EQ(application.DictionaryRead("mdimain.caption"), "");
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(DictionaryTest, AFailingQueryReachesTheCallerAndTheLoadShowsItOnce)
{
    releaseDatabase();
    TestProgramFolder damaged(QStringLiteral("damaged"));
    connect(damaged);
    // The damaged catalogue's query fails; the exception reaches the caller and leaves the
    // dictionary empty.
    EXPECT_THROW(application.populateDictionary("en-EN", "it-IT"), DatabaseException);
    EXPECT_EQ(application.DictionaryRead("mdimain.caption"), "");

    MessageRecorder messages;
    // loadDictionary catches the same failure and shows exactly one message naming the table.
    loadDictionary("it-IT");
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_TRUE(messages.requests.front().text.contains("tDictionary"));
}

TEST_F(DictionaryTest, TheLoadTakesTheGivenLanguageOverEnglish)
{
    // The given language becomes the alternative, while English still supplies texts missing from
    // it.
    loadDictionary("it-IT");
    EXPECT_EQ(oApplication().DictionaryRead("mdimain.caption"), "Selezione compressori");
    EXPECT_EQ(oApplication().DictionaryRead("only.default"), "Only in English");
}

TEST(DictionaryCollectionTest, KeepsInsertionOrderAndRefusesADuplicateKey)
{
    clsDictionary dictionary;
    dictionary.add("first");
    dictionary.add("Second");
    // Keys compare without case, so "FIRST" duplicates "first"; positions are one-based and an
    // out-of-range Item gives nullptr.
    EXPECT_THROW(dictionary.add("FIRST"), CollectionError);
    ASSERT_EQ(dictionary.Count(), 2);
    EXPECT_EQ(dictionary.Item(2)->Index(), 2);
    EXPECT_EQ(dictionary.Item("second"), dictionary.Item(2));
    EXPECT_EQ(dictionary.Item(3), nullptr);
    EXPECT_FALSE(dictionary.Exist("third"));

    dictionary.Remove("FIRST");
    // Removal does not renumber, so the entry now first still reports Index 2; removing it a
    // second time throws.
    EXPECT_EQ(dictionary.Item(1)->Index(), 2); // not renumbered
    EXPECT_THROW(dictionary.Remove("first"), CollectionError);
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0);
}

} // namespace
