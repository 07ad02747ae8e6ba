/*
 * Checks the tab-separated clipboard text that ResultsClipboardText::build makes from listed
 * columns, rows and a compressor lookup. The text is a header of Refrigerant, Serie and Model plus
 * each column's title, then lines for the exported selected rows, with the compressor's three
 * texts followed by the row's cells, each line ending in CRLF. The cases cover the shared sample,
 * blank cells, an empty selection, tabs and line breaks inside texts, and formula-like texts that
 * gain a leading apostrophe while number-like result cells do not.
 */
#include "windows/common/export/ResultsClipboardText.h"

#include "tests/controls/DecimalSeparator.h"
#include "tests/windows/common/export/ExportSample.h"
#include "windows/common/export/CsvExportWriter.h"

#include <gtest/gtest.h>

TEST(ResultsClipboardText, SelectedExportedRowsWithTheirCompressor)
{
    // Of the four selected rows only 5353 yields a line, so being selected is not enough; the
    // group row, the red row and the row without a compressor are left out.
    const ExportSample sample;
    // Selected: the group row, 5353, the red 5373 and the row without a compressor.
    EXPECT_EQ(ResultsClipboardText::build(sample.columns, sample.rows, sample.lookup()),
              "Refrigerant\tSerie\tModel\tQ0 [kW]\tQ0 [Btu/h]\tikW/ton\tFLA [A]\r\n"
              "R134A\tHS\t5353\t98.4\t335,760\t0.846\t-\r\n");
}

TEST(ResultsClipboardText, CellsAsShownBlanksIncluded)
{
    ExportSample sample;
    sample.rows.at(2).selected = true;
    sample.rows.at(2).cells = {"  ", "1", "  ", ""};
    // Cells are copied as they are: runs of spaces stay, and the empty fourth cell leaves a tab
    // just before the CRLF.
    EXPECT_TRUE(ResultsClipboardText::build(sample.columns, sample.rows, sample.lookup())
                    .endsWith("R134A\tHS\t5363\t  \t1\t  \t\r\n"));
}

TEST(ResultsClipboardText, NothingSelectedGivesTheHeaderAlone)
{
    ExportSample sample;
    for (ListedRow& row : sample.rows)
        row.selected = false;
    EXPECT_EQ(ResultsClipboardText::build(sample.columns, sample.rows, sample.lookup()),
              "Refrigerant\tSerie\tModel\tQ0 [kW]\tQ0 [Btu/h]\tikW/ton\tFLA [A]\r\n");
    // With no columns and no rows the three compressor headings still remain.
    EXPECT_EQ(ResultsClipboardText::build({}, {}, sample.lookup()), "Refrigerant\tSerie\tModel\r\n");
}

TEST(ResultsClipboardText, TabsAndLineBreaksInsideTextsBecomeSpaces)
{
    ExportSample sample;
    const auto odd = craftedCompressor("R\t1", "H\nS", "010", "5\r\n3");
    sample.compressors.insert(odd->Key(), odd);
    const std::vector<ListedColumn> columns{{"Q0", "Q0\t[kW]"}, {"P", "P\r\n[kW]"}};
    const std::vector<ListedRow> rows{{odd->Key(), {"x"}, "ledgreen", {"1\t2", "3\n"}, true}};
    // Each tab, CR and LF becomes one space, so "5\r\n3" comes out as 5 and 3 with two spaces
    // between; headings get the same treatment.
    EXPECT_EQ(ResultsClipboardText::build(columns, rows, sample.lookup()),
              "Refrigerant\tSerie\tModel\tQ0 [kW]\tP  [kW]\r\n"
              "R 1\tH S\t5  3\t1 2\t3 \r\n");
}

// A spreadsheet evaluates a pasted "=N20+1": texts paste as text, as they open from the CSV,
// while the result cells paste as the numbers they show.
TEST(ResultsClipboardText, FormulaLikeTextsPasteAsTextNumbersAsNumbers)
{
    // Sets the decimal separator to a point, so that "-5.20" and "1,234.5" read as numbers.
    DecimalSeparator point{'.'};
    ExportSample sample;
    const auto formula = craftedCompressor("=N20+1", "@S", "010", "-5");
    sample.compressors.insert(formula->Key(), formula);
    const std::vector<ListedColumn> columns{{"Q0", "+Q0 [kW]"}, {"P", "P"}, {"T", "T"}, {"F", "F"}, {"G", "G"}};
    const std::vector<ListedRow> rows{{formula->Key(), {"x"}, "ledgreen", {"-5.20", "-", "1,234.5", "=N20+1", "-x"}, true}};
    // Compressor texts and headings that start with =, @, + or - gain a leading apostrophe; cells
    // that read as numbers and the bare "-" do not, but "=N20+1" and "-x" do.
    EXPECT_EQ(ResultsClipboardText::build(columns, rows, sample.lookup()),
              "Refrigerant\tSerie\tModel\t'+Q0 [kW]\tP\tT\tF\tG\r\n"
              "'=N20+1\t'@S\t'-5\t-5.20\t-\t1,234.5\t'=N20+1\t'-x\r\n");

    // The same guard as the CSV export's.
    const std::vector<ListedRow> exported{{formula->Key(), {"=N20+1", "@S", "-5"}, "ledgreen", {}, false}};
    // In the CSV each field is quoted and the fields are separated by semicolons.
    EXPECT_TRUE(CsvExportWriter::write(ExportTable::results({}, exported)).endsWith("\"'=N20+1\";\"'@S\";\"'-5\"\r\n"));
}
