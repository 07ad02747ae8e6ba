/*
 * Checks how a message list turns a dictionary key, a format and arguments into the text a message
 * shows, under the English dictionary the shared fixture loads. Each case builds a fresh list,
 * adds one message and reads it back at position 1, so positions start at one. A SeparatorGuard
 * pins the decimal separator so number arguments come out with the expected mark. Further tests
 * check that arguments become text when they are added, that texts follow a later dictionary load,
 * and the fallbacks for an empty format. The last test checks that the selection's three lists are
 * each created once and keep insertion order.
 */
#include "core/KeyedCollection.h"
#include "model/ClsSelectionMessages.h"
#include "tests/model/classes/ModelCatalogue.h"
#include "tests/model/classes/SeparatorGuard.h"

#include <gtest/gtest.h>

namespace {

using MessagesTest = ModelCatalogueTest;

TEST_F(MessagesTest, DisplayTextsAreBuiltFromKeyFormatAndArguments)
{
    // Per the cases, the key inside the format is matched without regard to case and replaced by
    // its dictionary text. The rest of the format is lower-cased ("Free {0}" gives "free 2"),
    // while inserted arguments keep their case. Null and empty arguments insert nothing, true
    // gives "True" and 1e20 gives "1E+20". A key with no dictionary entry leaves nothing behind
    // ("no.such.key!" gives "!").
    const struct {
        QChar separator;
        const char* name;
        const char* format;
        QList<Variant> arguments;
        const char* text;
    } cases[] = {
        {'.', "messages.message12", "messages.message12 ({0})", {12.5}, "Discharge temperature too high (12.5)"},
        {',', "messages.message12", "messages.message12 ({0})", {12.5}, "Discharge temperature too high (12,5)"},
        {'.', "messages.message01", "messages.message01", {}, "Outside the Application Limit"},
        {'.', "messages.message01", "MESSAGES.Message01", {}, "Outside the Application Limit"},
        {'.', "messages.message35", "<= 70 Hz", {}, "<= 70 hz"},
        {'.', "messages.message12", "Messages.Message12 / MAX {0}", {"Tank"}, "Discharge temperature too high / max Tank"},
        // the dictionary text brings its own placeholders
        {'.', "messages.message20", "messages.message20", {31, "A"}, "Current 31 A over the limit"},
        // a placeholder past the last argument stays
        {'.', "messages.message12", "messages.message12 {0} {1}", {1}, "Discharge temperature too high 1 {1}"},
        // arguments that give no text
        {'.', "messages.message12", "{0}|{1}|{2}|{3}", {Variant::Null(), Variant(), true, 1e20},
         "||True|1E+20"},
        {'.', "", "Free {0}", {2}, "free 2"},
        {'.', "no.such.key", "no.such.key!", {}, "!"},
    };
    for (const auto& c : cases) {
        // The guard lives for one pass of the loop, so its destructor resets the separator before
        // the next case sets its own.
        const SeparatorGuard guard(c.separator);
        clsMessages messages;
        messages.add(c.name, c.format, c.arguments);
        // The format is streamed on failure so the failing case can be told apart from the others
        // with the same key.
        EXPECT_EQ(messages.Item(1).Description(), c.text) << c.format;
    }
}

TEST_F(MessagesTest, ArgumentsBecomeTextsWhenAdded)
{
    clsMessages messages;
    {
        // The separator is ',' only while the message is added.
        const SeparatorGuard guard(',');
        messages.add("messages.message12", "{0}", {0.5});
    }
    const SeparatorGuard guard('.');
    // Reading under '.' still gives "0,5", so the number was turned into text when it was added,
    // not when the description is read.
    EXPECT_EQ(messages.Item(1).Description(), "0,5");
}

TEST_F(MessagesTest, TextsFollowTheLoadedLanguage)
{
    clsMessages messages;
    messages.add("messages.message01", "messages.message01");
    // Loading the Italian dictionary after the add changes the text, so the key's text is looked
    // up when the description is read.
    oApplication().populateDictionary("en-EN", "it-IT");
    EXPECT_EQ(messages.Item(1).Description(), "Fuori dai limiti di applicazione");
}

TEST_F(MessagesTest, EmptyFormatShowsTheStoredTextOrTheFault)
{
    clsMessages messages;
    // With an empty format, this name gives a general fault text; a detail set later is appended
    // after a colon.
    clsMessage& fault = messages.add("Error...", "", {0});
    EXPECT_EQ(fault.Description(), "Unexpected error");
    fault.setDetail("division by zero in the oil cooling");
    EXPECT_EQ(fault.Description(), "Unexpected error: division by zero in the oil cooling");

    // An empty format with a key missing from the dictionary shows the key itself.
    clsMessage& untranslated = messages.add("not.in.dictionary", "");
    EXPECT_EQ(untranslated.Description(), "not.in.dictionary");

    clsMessage& stored = messages.add("Error...", "");
    // A description set explicitly takes the place of the fault text the same name gave above.
    stored.setDescription("Fixed text");
    EXPECT_EQ(stored.Description(), "Fixed text");

    EXPECT_EQ(messages.add("", "").Description(), "");
}

TEST(Messages, ListsAreOrderedAndCreatedOnce)
{
    // The three lists are handed out by reference; equal addresses on repeated calls show each is
    // created once and then reused.
    ClsSelectionMessages lists;
    EXPECT_EQ(&lists.Error(), &lists.Error());
    EXPECT_EQ(&lists.Attention(), &lists.Attention());
    EXPECT_EQ(&lists.Information(), &lists.Information());
    EXPECT_EQ(lists.Information().Count(), 0);

    // A repeated name is kept as a separate entry, and iteration follows insertion order.
    lists.Error().add("b", "b");
    lists.Error().add("a", "a");
    lists.Error().add("b", "b");
    ASSERT_EQ(lists.Error().Count(), 3);
    QStringList order;
    for (const clsMessage* message : lists.Error())
        order << message->Name();
    EXPECT_EQ(order, QStringList({"b", "a", "b"}));
    EXPECT_EQ(lists.Attention().Count(), 0);

    // Valid positions run from 1 to Count; 0 and Count+1 throw CollectionError rather than
    // returning null.
    EXPECT_THROW(lists.Error().Item(0), CollectionError);
    EXPECT_THROW(lists.Error().Item(4), CollectionError);
    lists.Error().Clear();
    EXPECT_EQ(lists.Error().Count(), 0);
}

} // namespace
