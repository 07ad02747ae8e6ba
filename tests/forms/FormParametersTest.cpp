/*
 * Tests property lists such as "Caption={key} : Width=900" and ApplyFormParameters, which reads
 * the rows of a named parameter set from the catalogue database and applies them to a window's
 * children. Keys in braces are replaced by dictionary translations. Before each test the fixture
 * connects to a test catalogue, loads the "en-EN" dictionary and builds named widgets under one
 * window. After each test it releases both the application and the database.
 */
#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "forms/FormParameters.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestCatalogue.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class FormParametersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connect(folder);
        oApplication().populateDictionary("en-EN");
        auto* panel = new QFrame(&window);
        title = new QLabel(panel); // found below the window's direct children too
        title->setObjectName("LblTitle");
        note = new QLabel(&window);
        note->setObjectName("lblNote");
        // Given text up front so the test can show that applying the set leaves it alone.
        empty = new QLabel(QStringLiteral("kept"), &window);
        empty->setObjectName("lblEmpty");
        value = new QLineEdit(&window);
        value->setObjectName("txtValue");
    }
    void TearDown() override
    {
        releaseApplication();
        releaseDatabase();
    }
    // Used by SetUp and by the damaged-catalogue test. It logs in with the built-in account, and a
    // failed Connect fails the test.
    void connect(const TestProgramFolder& catalogue)
    {
        const CatalogueAccount account = builtInCatalogueAccount();
        ASSERT_TRUE(oDatabase().Connect(catalogue.connectionString(account.userName, account.password)));
    }

    // Test data named "texts", holding the dictionary entries and parameter rows these tests
    // expect.
    TestProgramFolder folder{QStringLiteral("texts")};
    MessageRecorder messages;
    QWidget window;
    QLabel* title = nullptr;
    QLabel* note = nullptr;
    QLabel* empty = nullptr;
    QLineEdit* value = nullptr;
};

TEST_F(FormParametersTest, PropertyListsSetPropertiesWithTranslatedKeys)
{
    // Cases run in order on one label, so a list that sets nothing keeps the caption before.
    // "Caption" with no "=" keeps the "a" from "Caption=a=b", and ": :" keeps "again". An unknown
    // key becomes empty, an unmatched brace stays as written, and keys match in any letter case.
    const struct {
        const char* list;
        const char* caption;
    } cases[] = {
        {"Caption={test.caption}", "Hello"},
        {"Caption={test.caption} and {TEST.CAPTION}", "Hello and Hello"},
        {"Caption={test.nested}", "Outer Hello"}, // a translation holding a key
        {"Caption={no.such.key}", ""},
        {"Caption=open {test.caption", "open {test.caption"},
        {"Caption=close test.caption}", "close test.caption}"},
        {"  cAPTION   =   spaced   ", "spaced"},
        {"Caption=a=b", "a"},
        {"Caption", "a"},                       // no "=": nothing set
        {"NoSuch=1 : Caption=after", "after"}, // a missing property is skipped
        {"Visible=maybe : Caption=again", "again"}, // a refused value is skipped
        {": :", "again"},
    };
    for (const auto& c : cases) {
        applyPropertyList(*title, c.list);
        EXPECT_EQ(title->text(), QString(c.caption)) << c.list;
    }

    // Left and Width are in twips, at 15 per pixel: 120 gives x = 8 and 900 gives a width of 60.
    applyPropertyList(*value, "Left=120 : Width=900");
    EXPECT_EQ(value->x(), 8);
    EXPECT_EQ(value->width(), 60);
}

TEST_F(FormParametersTest, ASelfReferencingTranslationEnds)
{
    // The translation of test.self holds its own key. Replacement stops after 100 rounds of "Again
    // " and leaves the key itself at the end.
    const QString result = replaceDictionaryKeys("{test.self}");
    EXPECT_EQ(result.count("Again "), 100);
    EXPECT_TRUE(result.endsWith("{test.self}"));
}

TEST_F(FormParametersTest, AppliesTheRowsOfTheNamedSetInOrder)
{
    // On success no message is requested. Rows apply in order, so a later row for the same control
    // overrides an earlier one.
    ApplyFormParameters("FRM", "frmtest", "ENG", window);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_EQ(note->text(), "second"); // the later row wins
    EXPECT_EQ(note->toolTip(), "Outer Hello");
    EXPECT_EQ(empty->text(), "kept");
    EXPECT_EQ(value->geometry().topLeft(), QPoint(8, 0));
    EXPECT_EQ(value->width(), 60);
    EXPECT_EQ(value->text(), "a"); // only the text up to a second "="

    // A second set only changes what its rows name, so the note keeps "second" from the set
    // before.
    ApplyFormParameters("frm", "frmTest", "other", window);
    EXPECT_EQ(title->text(), "other set");
    EXPECT_EQ(note->text(), "second");
}

TEST_F(FormParametersTest, WithoutAConnectionNothingIsAppliedAndTheUserIsTold)
{
    // Without a connection the user gets one critical message and no widget changes.
    releaseDatabase();
    ApplyFormParameters("frm", "frmTest", "eng", window);
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests.front().text, "Database not connect");
    EXPECT_EQ(messages.requests.front().icon, MessageIcon::Critical);
    EXPECT_EQ(title->text(), "");
}

TEST_F(FormParametersTest, ASetThatCannotBeReadAppliesNothing)
{
    // Unlike a missing connection, a catalogue that connects but cannot be read changes nothing
    // and shows no message.
    releaseDatabase();
    TestProgramFolder damaged(QStringLiteral("damaged"));
    connect(damaged);
    ApplyFormParameters("frm", "frmTest", "eng", window);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_EQ(title->text(), "");
}

} // namespace
