/*
 * Checks the SQL text and the bound values built for a catalogue selection, and the rounding of
 * the progress percent. The expected text is the fixed prefix, then an optional market condition,
 * then an optional model list with one placeholder per model, then the fixed order; every value
 * the caller passes is bound in `values`, never written into the text.
 */
#include "engine/SelectionPercent.h"
#include "engine/SelectionQuery.h"

#include <gtest/gtest.h>

namespace {

// Three placeholders bound in this order: refrigerant, inverter flag as 0 or 1, series.
const QString prefix = QStringLiteral(
    "Select * from tCompressors Where fRefrigerantID=? and (fHasInverter<>0)=? and fSerieID=?");
const QString order = QStringLiteral(
    " ORDER BY tCompressors.fRefrigerantID, tCompressors.fSerieID, tCompressors.fSequence, tCompressors.fModelID");

TEST(SelectionQuery, ThePartsExampleBindsEveryValue)
{
    // Inverter `true` binds 1, market 2 adds the bitmask condition with its value, and "A;B"
    // becomes two placeholders after it.
    const SelectionQuery query = BuildSelectionSQL("PQM-GB", "A;B", "R134A", true, 2);
    EXPECT_EQ(query.text, prefix + " and ((fMarket & ?)=fMarket) and fModelID in(?,?)" + order);
    EXPECT_EQ(query.values, (QVariantList{"R134A", 1, "PQM-GB", 2, "A", "B"}));
}

TEST(SelectionQuery, ModelLists)
{
    struct Case
    {
        const char* models;
        QVariantList modelValues; // empty: no model condition
    };
    // "*" or "" alone means every model and adds no condition; inside a list, "*", empty items,
    // quotes and spaces are bound unchanged as model codes.
    const Case cases[] = {
        {"*", {}},
        {"", {}},
        {"*;A", {"*", "A"}},
        {"A;", {"A", ""}},
        {";;", {"", "", ""}},
        {"O'Hare", {"O'Hare"}},
        {" A ", {" A "}},
    };
    for (const Case& c : cases) {
        const SelectionQuery query = BuildSelectionSQL("TST", c.models, "R134A", false, 0);
        QVariantList expected{"R134A", 0, "TST"};
        expected += c.modelValues;
        EXPECT_EQ(query.values, expected) << c.models;
        QString condition;
        // Builds one "?" per bound model: ";;" gives three empty codes and "in(?,?,?)".
        if (!c.modelValues.isEmpty()) {
            QStringList marks;
            for (qsizetype i = 0; i < c.modelValues.size(); ++i)
                marks << "?";
            condition = " and fModelID in(" + marks.join(',') + ")";
        }
        EXPECT_EQ(query.text, prefix + condition + order) << c.models;
    }
}

// Market 0 adds neither the condition nor a bound value.
TEST(SelectionQuery, MarketZeroAddsNoCondition)
{
    EXPECT_EQ(BuildSelectionSQL("TST", "*", "R134A", false, 0).text, prefix + order);
}

// `selectionPercent(i, n)` rounds 100·i/n with halves going to the even neighbour: 1/8 gives 12.5,
// so 12; 3/8 gives 37.5, so 38; 5/8 gives 62.5, so 62. Thirds are not halves: 66.7 gives 67.
TEST(SelectionPercent, RoundsHalvesToEven)
{
    const std::vector<int> three{33, 67, 100};
    const std::vector<int> eight{12, 25, 38, 50, 62, 75, 88, 100};
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(selectionPercent(i, 3), three[static_cast<size_t>(i - 1)]);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(selectionPercent(i, 8), eight[static_cast<size_t>(i - 1)]);
}

} // namespace
