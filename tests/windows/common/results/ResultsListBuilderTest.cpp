/*
 * Builds result lists from five crafted compressors and one column definition string. It checks
 * the headers, the column attributes, and each row's key, text, identity, icon, indent and cells
 * under SI and English units, with and without an economizer, grouped by refrigerant or by series
 * and model, and with either decimal separator. The fixture keeps the selection, the support rows
 * and the column collection that build fills, so a test can change rows or add compressors before
 * building. ResultsListBuilder::isShown is checked on its own against its visibility codes.
 */
#include "windows/common/results/ResultsListBuilder.h"

#include "core/UserLocale.h"
#include "engine/clsSelections.h"
#include "model/clsOutputs.h"
#include "tests/support/CraftedCompressor.h"

#include <gtest/gtest.h>

namespace {

// Sets the user's decimal separator for the life of a test and resets it on exit, including when
// an assertion returns early.
struct SeparatorGuard
{
    explicit SeparatorGuard(QChar separator) { overrideUserDecimalSeparator(separator); }
    ~SeparatorGuard() { overrideUserDecimalSeparator(std::nullopt); }
};

// Each definition is key|caption|tag|unit|visibility code, ended by a semicolon. "malformed|two"
// and the empty entry between the last two semicolons are not well-formed, which leaves twelve
// stored columns.
const QString Definitions = QStringLiteral(
    "Q0|Capacity|Cooling capacity|kW|0;Q0Btu|Capacity|Capacity in Btu|kW|0;qeco|Eco|Economizer capacity|kW|1;"
    "Pta|Power|Absorbed power|kW|2;qecoBtu|EcoBtu|Economizer Btu|kW|4;COP|COP|Coefficient|W/W|0;"
    "EER|EER|Energy ratio|Btu/Wh|3;Pra|Pra|Oil cooling|kW|0;P9|P9|Discharge pressure|bar|0;T3|T3|Discharge|°C|0;"
    "ikw/ton|ikW|Power per ton|kW/ton|3;@fla|FLA|Full-load current|A|0;malformed|two;;");

// Pairs the compressor key with three texts made from its series, model and refrigerant.
SupportRow supportRow(const clsCompressor& c)
{
    return {c.Key(), {c.Serie() + '-' + c.Model() + '-' + c.Refrigerant(), c.Refrigerant(), c.Serie() + '-' + c.Model()}};
}

class ResultsListBuilderTest : public ::testing::Test
{
protected:
    ResultsListBuilderTest()
    {
        // The icons cover each colour the list shows: plain and economized come out green,
        // attention orange, failed and unfinished red. Economized has a non-numeric power, which
        // shows as "-".
        auto plain = craftedCompressor("R134A", "S1", "010", "M1",
                                       {{"Q0", 35.17}, {"Pta", 10.551}, {"COP", 3.456}, {"EER", 11.7924},
                                        {"P9", 10.0}, {"T3", 60.0}, {"qeco", 5.0}});
        plain->setFla(67.4);
        auto attention = craftedCompressor("R407C", "S1", "010", "M1", {{"Q0", 20.0}, {"Pra", 1.25}});
        attention->Messages().Attention().add("messages.message12", "messages.message12");
        auto failed = craftedCompressor("R134A", "S1", "020", "M2", {{"Q0", 30.0}});
        failed->Messages().Error().add("messages.message01", "messages.message01");
        failed->Messages().Attention().add("messages.message12", "messages.message12");
        auto unfinished = craftedCompressor("R134A", "S2", "010", "M3", {{"Q0", 30.0}, {"EcoOK", true}});
        auto economized = craftedCompressor("R134A", "S2", "020", "M4",
                                            {{"Q0", 35.17}, {"qeco", 3.517}, {"Pta", "not a number"}, {"EcoOK", false}});
        economized->Economizer().setKForo(1.0);
        // The engine's order; the list sorts by itself.
        for (const auto& c : {attention, plain, failed, unfinished, economized}) {
            rows.push_back(supportRow(*c));
            selection.add(c);
        }
    }

    // Each call copies the fixture's rows and definitions into a fresh input. The red-cell text
    // defaults to two spaces and the first header to "Compressor"; the inverter-window test
    // replaces both.
    ResultsList build(int measureUnit, int economizerMode, int groupBy = 0, const QString& redCellText = QStringLiteral("  "),
                      const QString& nameColumnText = QStringLiteral("Compressor"))
    {
        ResultsListInput input;
        input.columnDefinitions = Definitions;
        input.supportRows = rows;
        input.groupBy = groupBy;
        input.measureUnit = measureUnit;
        input.economizerMode = economizerMode;
        input.nameColumnText = nameColumnText;
        input.degreeSign = QStringLiteral("°");
        input.redCellText = redCellText;
        return ResultsListBuilder::build(input, &selection, columns);
    }

    static QStringList headers(const ResultsList& list)
    {
        QStringList texts;
        for (const ResultsColumn& c : list.columns)
            texts << c.text;
        return texts;
    }

    // key|text|identity|icon|indent|cells
    static QStringList lines(const ResultsList& list)
    {
        QStringList texts;
        for (const ResultsRow& r : list.rows)
            texts << QStringList{r.key, r.text, r.identity.join(';'), r.icon, QString::number(r.indent), r.cells.join('/')}.join('|');
        return texts;
    }

    clsSelections selection;
    std::vector<SupportRow> rows;
    clsOutputs columns;
};

TEST_F(ResultsListBuilderTest, SiWithoutEconomizerGroupedByRefrigerant)
{
    SeparatorGuard dot('.');
    // SI without an economizer, grouped by refrigerant. The EER and ikw/ton columns (code 3) and
    // the economizer columns are hidden, and Q0Btu (code 0) shows a second "Capacity(kW)".
    const ResultsList list = build(0, 0);
    EXPECT_EQ(headers(list), (QStringList{"Compressor", "Capacity(kW)", "Capacity(kW)", "Power(kW)", "COP(W/W)",
                                          "Pra(kW)", "P9(bar)", "T3(°C)", "FLA(A)"}));
    EXPECT_EQ(list.columns[0].tag, QString());
    EXPECT_EQ(list.columns[0].width, 1500);
    EXPECT_EQ(list.columns[1].key, "Q0");
    EXPECT_EQ(list.columns[1].tag, "Cooling capacity");
    EXPECT_TRUE(list.columns[1].rightAligned);
    EXPECT_EQ(list.columns[1].width, 1250);
    // Group rows carry an "@" key, a blue icon and indent 0, and compressors are sorted under them
    // with indent 1. Failed and unfinished rows show only the red-cell text. Worked numbers: 35.17
    // gives "35.2" and "35", 10.551 gives "10.6", 3.456 gives "3.46", and Pra 1.25 gives "1.3".
    EXPECT_EQ(lines(list), (QStringList{
        "@R134A|R134A||ledblue|0|",
        "R134A-S1-010-M1|S1-M1|R134A;S1;M1|ledgreen|1|35.2/35/10.6/3.46/0/10.0/60.0/67.4",
        "R134A-S1-020-M2|S1-M2|R134A;S1;M2|ledred|1|  /  /  /  /  /  /  /  ",
        "R134A-S2-010-M3|S2-M3|R134A;S2;M3|ledred|1|  /  /  /  /  /  /  /  ",
        "R134A-S2-020-M4|S2-M4|R134A;S2;M4|ledgreen|1|35.2/35/-/-/0/-/-/-",
        "@R407C|R407C||ledblue|0|",
        "R407C-S1-010-M1|S1-M1|R407C;S1;M1|ledorange|1|20.0/20/-/-/1.3/-/-/-",
    }));
    EXPECT_EQ(columns.Count(), 12); // every well-formed definition, shown or not
    EXPECT_EQ(lines(build(0, 0)), lines(list)); // a second call gives the same list
}

TEST_F(ResultsListBuilderTest, EnglishWithEconomizerGroupedBySeriesAndModel)
{
    SeparatorGuard dot('.');
    // English units with an economizer, grouped by series and model, so each row's text is its
    // refrigerant. Worked numbers: 35.17 kW gives 10.0 tons and 120,000 Btu, 10 bar gives 145.0
    // psia, 60 gives 140.0 °F, and 10.551 kW over 10 tons gives 1.055.
    const ResultsList list = build(1, 1, 1);
    EXPECT_EQ(headers(list), (QStringList{"Compressor", "Capacity(Tons)", "Capacity(Btu)", "Eco(Tons)", "EcoBtu(Btu)",
                                          "COP(W/W)", "EER(Btu/Wh)", "Pra(Tons)", "P9(psia)", "T3(°F)",
                                          "ikW(kW/ton)", "FLA(A)"}));
    EXPECT_EQ(lines(list), (QStringList{
        "@S1-M1|S1-M1||ledblue|0|",
        "R134A-S1-010-M1|R134A|R134A;S1;M1|ledgreen|1|10.0/120,000/-/-/3.46/11.792/0/145.0/140.0/1.055/67.4",
        "R407C-S1-010-M1|R407C|R407C;S1;M1|ledorange|1|5.7/68,400/-/-/-/-/0.4/-/32.0/-/-",
        "@S1-M2|S1-M2||ledblue|0|",
        "R134A-S1-020-M2|R134A|R134A;S1;M2|ledred|1|  /  /  /  /  /  /  /  /  /  /  ",
        "@S2-M3|S2-M3||ledblue|0|",
        "R134A-S2-010-M3|R134A|R134A;S2;M3|ledred|1|  /  /  /  /  /  /  /  /  /  /  ",
        "@S2-M4|S2-M4||ledblue|0|",
        "R134A-S2-020-M4|R134A|R134A;S2;M4|ledgreen|1|10.0/120,000/11.0/132,000/-/-/0/-/32.0/-/-",
    }));
    // English units leave the power per ton on each compressor that got values.
    EXPECT_TRUE(selection.Item(QStringLiteral("R407C-S1-010-M1"))->Variables().Exist(QStringLiteral("ikw/ton")));
    // The failed compressor is given no ikw/ton variable.
    EXPECT_FALSE(selection.Item(QStringLiteral("R134A-S1-020-M2"))->Variables().Exist(QStringLiteral("ikw/ton")));
}

TEST_F(ResultsListBuilderTest, CommaLocaleAndAnEmptySelection)
{
    SeparatorGuard comma(',');
    const ResultsList list = build(1, 0);
    // With a comma separator, decimals take a comma and thousands a dot: 120,000 becomes "120.000"
    // and 10.0 becomes "10,0".
    EXPECT_EQ(lines(list).mid(1, 1), QStringList{"R134A-S1-010-M1|S1-M1|R134A;S1;M1|ledgreen|1|10,0/120.000/10,6/3,46/11,792/0/145,0/140,0/1,055/67,4"});

    // With the support rows cleared there are no rows, but the columns are still built from the
    // definitions: nine for SI without an economizer.
    rows.clear();
    const ResultsList empty = build(0, 0);
    EXPECT_EQ(empty.columns.size(), 9u);
    EXPECT_TRUE(empty.rows.empty());
}

TEST_F(ResultsListBuilderTest, TheInverterWindowsRedCellsAreEmptyAndItsNameColumnIsTheFirst)
{
    SeparatorGuard dot('.');
    // No cooling capacity: shown as "-" in both its columns, and no power per ton worked out from it.
    auto idle = craftedCompressor("R134A", "S3", "010", "M5", {{"Q0", 0.0}, {"Pta", 5.0}, {"T3", 70.0}});
    rows.push_back(supportRow(*idle));
    selection.add(idle);
    // An empty red-cell text leaves the failed row's cells empty. Worked number for the idle
    // compressor: T3 70 gives 158.0 °F.
    const ResultsList list = build(1, 0, 0, QString(), QStringLiteral("Verdichter (Name)"));
    EXPECT_EQ(headers(list).mid(0, 1), QStringList{"Verdichter (Name)"});
    EXPECT_TRUE(headers(list).contains("T3(°F)"));
    const QStringList shown = lines(list);
    EXPECT_TRUE(shown.contains("R134A-S1-020-M2|S1-M2|R134A;S1;M2|ledred|1|/////////")) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.contains("R134A-S3-010-M5|S3-M5|R134A;S3;M5|ledgreen|1|-/-/5.0/-/-/0/-/158.0/-/-"))
        << shown.join('\n').toStdString();
}

TEST(ResultsListVisibility, CodesByUnitsAndEconomizer)
{
    // As the cases give it: code 1 needs a non-zero economizer mode, 2 is hidden in English units
    // with an economizer, 3 needs English units, and 4 needs English units with an economizer; 0
    // and the unknown 7 are shown.
    const struct { int code, unit, eco; bool shown; } cases[] = {
        {1, 0, 0, false}, {1, 0, 2, true},  {2, 0, 0, true},  {2, 1, 1, false}, {3, 0, 1, false},
        {3, 1, 0, true},  {4, 1, 0, false}, {4, 1, 1, true},  {4, 0, 1, false}, {0, 0, 0, true},  {7, 1, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultsListBuilder::isShown(c.code, c.unit, c.eco), c.shown) << c.code << " " << c.unit << " " << c.eco;
}

} // namespace
