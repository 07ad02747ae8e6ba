/*
 * Tests two keyed collections, clsVariables and clsOutputs, together with the Variant value type
 * they store. Both find items by a name matched without regard to case, or by a position starting
 * at 1. A missing name or position makes Item return null but makes Remove throw CollectionError.
 * The variable tests also pin how setValue turns texts, booleans and empty values into doubles
 * under the user's decimal separator. The output tests follow how a ';'-separated list of
 * '|'-separated definitions becomes items, and which definitions are skipped or returned as
 * faulty.
 */
#include "core/KeyedCollection.h"
#include "model/clsOutputs.h"
#include "model/clsVariables.h"
#include "tests/model/classes/SeparatorGuard.h"

#include <gtest/gtest.h>

namespace {

// Collects the names in iteration order, so one comparison checks both order and duplicates.
QStringList names(const clsVariables& variables)
{
    QStringList result;
    for (const clsVariable* variable : variables)
        result << variable->Name();
    return result;
}

TEST(Variables, AddingASymbolAgainReplacesItAndMovesItToTheEnd)
{
    clsVariables variables;
    variables.add("Q0", 5);
    variables.add("Pta", 2, "absorbed power", "KW", "p");
    // "q0" matches "Q0" without regard to case, so it replaces the first entry. The count stays 2,
    // the new spelling and value win, and the entry moves behind Pta.
    variables.add("q0", 7);

    EXPECT_EQ(variables.Count(), 2);
    EXPECT_EQ(names(variables), QStringList({"Pta", "q0"}));
    ASSERT_NE(variables.Item("Q0"), nullptr);
    EXPECT_EQ(variables.Item("Q0")->Name(), "q0");
    // "QO" with a letter O is a different name and finds nothing.
    EXPECT_EQ(variables.Item("QO"), nullptr);
    // The integer 7 comes back as the double 7.0.
    EXPECT_EQ(variables.Item("Q0")->value(), Variant(7.0));
    EXPECT_EQ(variables.Item(1)->Description(), "absorbed power");
    EXPECT_EQ(variables.Item(1)->UnitMeasuretext(), "KW");
}

TEST(Variables, PositionsAndMissingItems)
{
    clsVariables variables;
    variables.add("Ted", -10);
    variables.add("Tcd", 40);

    // Positions start at 1, so 0 and 3 are out of range for two items; Item returns null rather
    // than throwing.
    EXPECT_EQ(variables.Item(0), nullptr);
    EXPECT_EQ(variables.Item(3), nullptr);
    EXPECT_EQ(variables.Item(1)->Name(), "Ted");
    EXPECT_EQ(variables.Item("COP"), nullptr);
    EXPECT_FALSE(variables.Exist("COP"));
    EXPECT_FALSE(variables.Exist(3));
    EXPECT_TRUE(variables.Exist("tcd"));
    EXPECT_TRUE(variables.Exist(2));

    // Remove is stricter than Item: a missing name or position throws.
    EXPECT_THROW(variables.Remove("COP"), CollectionError);
    EXPECT_THROW(variables.Remove(3), CollectionError);
    variables.Remove(1);
    EXPECT_EQ(names(variables), QStringList({"Tcd"}));
    variables.Clear();
    EXPECT_EQ(variables.Count(), 0);
}

TEST(Variables, GetFromTagIgnoresCaseAndTakesTheFirst)
{
    clsVariables variables;
    // Tags are compared without regard to case and the search takes the first match in order, so A
    // is found before B.
    variables.add("A", 1, "", "", "q0");
    variables.add("B", 2, "", "", "Q0");
    ASSERT_NE(variables.getFromTag("Q0"), nullptr);
    EXPECT_EQ(variables.getFromTag("Q0")->Name(), "A");
    EXPECT_EQ(variables.getFromTag("Pta"), nullptr);
}

TEST(Variables, NumericValuesAreStoredAsDoubles)
{
    const struct {
        QChar separator;
        Variant given;
        Variant stored;
    } cases[] = {
        {'.', Variant("12"), Variant(12.0)},
        {'.', Variant("-1.5e2"), Variant(-150.0)},
        {'.', Variant("12.5"), Variant(12.5)},
        {',', Variant("12,5"), Variant(12.5)},
        {',', Variant("12.5"), Variant("12.5")}, // not a number where "," is the separator
        {'.', Variant("abc"), Variant("abc")},
        {'.', Variant(""), Variant("")},
        {'.', Variant(true), Variant(-1.0)},
        {'.', Variant(false), Variant(0.0)},
        {'.', Variant(), Variant(0.0)},
        {'.', Variant(3), Variant(3.0)},
        {'.', Variant::Null(), Variant::Null()},
    };
    for (const auto& c : cases) {
        const SeparatorGuard guard(c.separator);
        clsVariable variable;
        variable.setValue(c.given);
        EXPECT_EQ(variable.value(), c.stored) << c.given.toText().toStdString() << " with " << c.separator.toLatin1();
    }
}

TEST(Variant, ConversionsKeepEmptyNullNumberAndTextApart)
{
    // Under ',' the text "2,5" reads as 2.5 and 12.5 prints as "12,5". A text that is not a
    // number, and Null, throw VariantTypeMismatch, while an empty Variant gives 0 and "".
    const SeparatorGuard guard(',');
    EXPECT_EQ(Variant().toDouble(), 0.0);
    EXPECT_EQ(Variant(true).toDouble(), -1.0);
    EXPECT_EQ(Variant("2,5").toDouble(), 2.5);
    EXPECT_THROW(Variant("x").toDouble(), VariantTypeMismatch);
    EXPECT_THROW(Variant::Null().toDouble(), VariantTypeMismatch);
    EXPECT_THROW(Variant::Null().toText(), VariantTypeMismatch);
    EXPECT_EQ(Variant(12.5).toText(), "12,5");
    EXPECT_EQ(Variant(false).toText(), "False");
    EXPECT_EQ(Variant().toText(), "");
    // Empty, Null and 0.0 all compare unequal, even though empty converts to 0.
    EXPECT_FALSE(Variant() == Variant::Null());
    EXPECT_FALSE(Variant(0.0) == Variant());
}

TEST(Outputs, DefinitionListGivesColumnsInOrder)
{
    clsOutputs outputs;
    // Each definition has five '|' fields: key, name, description, unit text and visibility code.
    outputs.addDefinitions("Q0|Capacity|Cooling capacity|kW|1;Pta|Power|Absorbed power|kW|0");
    ASSERT_EQ(outputs.Count(), 2);
    const clsOutput* first = outputs.Item(1);
    EXPECT_EQ(first->Key(), "Q0");
    EXPECT_EQ(first->Name(), "Capacity");
    EXPECT_EQ(first->Description(), "Cooling capacity");
    EXPECT_EQ(first->UmDescription(), "kW");
    // Code 1 is read as WithEconomizer visibility; a new output's value starts as empty text.
    EXPECT_EQ(first->Visibility(), OutputVisibility::WithEconomizer);
    EXPECT_EQ(first->value(), Variant(""));
    // Lookup by key ignores case here too.
    EXPECT_EQ(outputs.Item("pta")->Visibility(), 0);
}

TEST(Outputs, DefinitionListEdgeCases)
{
    // The visibility field is read with '.' and rounded: 2.6 gives 3, and halves go to the even
    // number. A leading non-number gives 0, a number followed by text keeps the number (" 4
    // columns" gives 4), and an empty field gives 0.
    const struct {
        const char* list;
        QStringList keys;
        QList<int> visibility;
    } cases[] = {
        {"", {}, {}},
        {"Q0|a|b|c|2.6", {"Q0"}, {3}},
        {"Q0|a|b|c|2.5", {"Q0"}, {2}}, // halves go to the even neighbour
        {"Q0|a|b|c|3.5", {"Q0"}, {4}},
        {"Q0|a|b|c|x1", {"Q0"}, {0}},
        {"Q0|a|b|c| 4 columns", {"Q0"}, {4}},
        {"Q0|a|b|c|", {"Q0"}, {0}},
        {"Q0|a|b|c;Pta|a|b|c|1", {"Pta"}, {1}}, // an item without five fields is skipped
        {"Q0|a|b|c|1;Pta|a|b|c|2;q0|z|b|c|4", {"Pta", "q0"}, {2, 4}}, // the later one wins
    };
    for (const auto& c : cases) {
        const SeparatorGuard guard(','); // the field is read with "." whatever the locale
        clsOutputs outputs;
        outputs.addDefinitions(c.list);
        QStringList keys;
        QList<int> visibility;
        for (const clsOutput* output : outputs) {
            keys << output->Key();
            visibility << output->Visibility();
        }
        EXPECT_EQ(keys, c.keys) << c.list;
        EXPECT_EQ(visibility, c.visibility) << c.list;
    }
    // A later definition with an existing key replaces the earlier one and takes the later
    // position, so Q0 ends as item 2, named New.
    clsOutputs outputs;
    outputs.addDefinitions("Q0|Old|b|c|1;Pta|a|b|c|1;Q0|New|b|c|1");
    EXPECT_EQ(outputs.Item(2)->Name(), "New");
}

TEST(Outputs, AVisibilityCodeOutOfRangeLeavesItsDefinitionOutAndNamesIt)
{
    clsOutputs outputs;
    // Codes outside the int range, below or above it, including 1e400, are not added. Instead
    // their whole definition texts come back in order, while the valid definitions around them are
    // still added.
    const QStringList faulty = outputs.addDefinitions("Q0|Capacity|Cooling capacity|kW|99999999999;Pta|a|b|c|1;"
                                                      "COP|a|b|c|-2147483649;EER|a|b|c|1e400;CA|a|b|c|2147483647");
    EXPECT_EQ(faulty, QStringList({"Q0|Capacity|Cooling capacity|kW|99999999999", "COP|a|b|c|-2147483649", "EER|a|b|c|1e400"}));
    ASSERT_EQ(outputs.Count(), 2);
    EXPECT_EQ(outputs.Item(1)->Key(), "Pta");
    // 2147483647, the largest int, is accepted.
    EXPECT_EQ(outputs.Item(2)->Visibility(), 2147483647);
    // The returned list is empty when every definition is accepted.
    EXPECT_TRUE(outputs.addDefinitions("Q0|a|b|c|1").isEmpty());
}

TEST(Outputs, MissingItemsAndRemoval)
{
    clsOutputs outputs;
    outputs.add("Q0", "n", "d", "u", "", 0);
    // With one item, position 2 is out of range and gives null.
    EXPECT_EQ(outputs.Item(2), nullptr);
    EXPECT_EQ(outputs.Item("COP"), nullptr);
    EXPECT_FALSE(outputs.Exist("COP"));
    EXPECT_THROW(outputs.Remove("COP"), CollectionError);
    // Remove finds the key without regard to case, like Item.
    outputs.Remove("q0");
    EXPECT_EQ(outputs.Count(), 0);
}

} // namespace
