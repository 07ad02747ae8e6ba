/*
 * Checks ExportTable. Results keep only the exported rows, as three identifying text fields and
 * one double field per column, with cells parsed using the current decimal and grouping
 * separators. Polynomials give records only for rows whose compressor is found, and text fields
 * are declared at least as long as their longest value.
 */
#include "windows/common/export/ExportTable.h"

#include "tests/controls/DecimalSeparator.h"
#include "tests/windows/common/export/ExportSample.h"

#include <gtest/gtest.h>

TEST(ExportTable, ResultsHoldTheExportedRowsCellsAsNumbers)
{
    DecimalSeparator point{'.'};
    const ExportSample sample;
    const ExportTable table = ExportTable::results(sample.columns, sample.rows);
    ASSERT_EQ(table.fields().size(), 7u);
    EXPECT_EQ(table.fields().at(3).name, "Q0");
    EXPECT_EQ(table.fields().at(5).name, "ikw/ton");
    EXPECT_EQ(table.fields().at(5).type, ExportField::Type::Double);
    // Of the five rows, the group row and the red row are dropped, and the orange row stays.
    ASSERT_EQ(table.records().size(), 3u); // no group row, no red row
    // "335,760" reads as 335760 with ',' as the grouping sign, and "-" becomes a null value.
    EXPECT_EQ(table.records().at(0), (QVariantList{"R134A", "HS", "5353", 98.4, 335760.0, 0.846, QVariant()}));
    EXPECT_EQ(table.records().at(1), (QVariantList{"R134A", "HS", "5363", 120.5, 411155.0, QVariant(), 112.7}));
    // An empty cell and "abc" become null, and "1e3" reads as 1000.
    EXPECT_EQ(table.records().at(2), (QVariantList{"R134A", "HS", "\"Q\";x", -1.5, QVariant(), QVariant(), 1000.0}));
}

TEST(ExportTable, CellsReadWithTheUsersSeparators)
{
    DecimalSeparator comma{','};
    const std::vector<ListedColumn> columns{{"a", "a"}, {"b", "b"}, {"c", "c"}};
    const std::vector<ListedRow> rows{{"k", {"R", "S", "M"}, "ledgreen", {"1.234,5", " -0,25", "1,2,3"}, false}};
    const ExportTable table = ExportTable::results(columns, rows);
    // With ',' as the decimal sign, "1.234,5" is 1234.5, " -0,25" is -0.25 after trimming, and
    // "1,2,3" is no number.
    EXPECT_EQ(table.records().at(0).mid(3), (QVariantList{1234.5, -0.25, QVariant()}));
}

TEST(ExportTable, PolynomialsOfTheFoundCompressors)
{
    const ExportSample sample;
    const ExportTable table = ExportTable::polynomials(sample.rows, sample.lookup());
    ASSERT_EQ(table.fields().size(), 14u);
    EXPECT_EQ(table.fields().at(3).name, "Type");
    // The Type field holds names such as "Pta" and "Q0", hence its size of 3.
    EXPECT_EQ(table.fields().at(3).definedSize, 3);
    EXPECT_EQ(table.fields().at(13).name, "C10");
    ASSERT_EQ(table.records().size(), 4u); // the red row and the row without a compressor left out
    EXPECT_EQ(table.records().at(0).mid(0, 5), (QVariantList{"R134A", "HS", "5353", "Pta", 1.23456789012345678E-07}));
    // The second record is Q0 of the first compressor: C1 -1000.25 and C2 0.00001.
    EXPECT_EQ(table.records().at(1).mid(3, 3), (QVariantList{"Q0", -1000.25, 0.00001}));
    EXPECT_EQ(table.records().at(2).at(2), "5363");
}

TEST(ExportTable, TextsLongerThanTheirFieldAreDeclaredAtTheirLength)
{
    const std::vector<ListedRow> rows{{"k", {"R134A", "HS", "A-very-long-model"}, "ledgreen", {}, false}};
    const ExportTable table = ExportTable::results({}, rows);
    EXPECT_EQ(table.declaredSize(0), 10);
    // Refrigerant keeps its declared 10, while the model field grows to the 17 characters of
    // "A-very-long-model".
    EXPECT_EQ(table.declaredSize(2), 17);
}
