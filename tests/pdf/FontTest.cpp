/*
 * Checks the built-in width tables for four font families in four styles each. It also checks how
 * LoadFont and LoadFontStandard turn a family name and style into the font dictionary, descriptor
 * and resource entries of a written PDF. record picks one entry of the InitFontMetrics table, and
 * widths reads a run of codes through WidthOf. The writer tests compare the written object lines,
 * check name normalisation and ASCII case folding, show that refused fonts leave the file
 * unchanged, and ask pdffonts how Poppler reads the result.
 */
#include "pdf/FontMetrics.h"
#include "tests/pdf/PdfTestSupport.h"
#include "tests/pdf/ToolRunner.h"
#include "tests/support/CLibraryLocale.h"

#include <gmock/gmock.h>

#include <numeric>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const pdf::FontMetric& record(int family, int style)
{
    // Four records per family, in style order. For example, family 2 style 3 gives 4 × 1 + 3 − 1 =
    // index 6. There is no range check, so callers pass family and style 1 to 4.
    return pdf::InitFontMetrics()[static_cast<std::size_t>(4 * (family - 1) + style - 1)];
}

std::vector<int> widths(const pdf::FontMetric& metric, int first, int last)
{
    std::vector<int> result;
    // Both ends of the range are included.
    for (int code = first; code <= last; ++code)
        result.push_back(metric.WidthOf(static_cast<unsigned char>(code)));
    return result;
}

} // namespace

TEST(FontMetricTable, HoldsEveryTellingWidth)
{
    // ASCII space, period, zero, A, M, W, a, i and m, plus three codes above 127.
    const int codes[] = {32, 46, 48, 65, 77, 87, 97, 105, 109, 160, 176, 255};
    // One row checks the same expected widths for every style it lists, so styles with identical
    // metrics share a row.
    struct Row
    {
        int family;
        std::vector<int> styles;
        std::vector<int> expected;
    };
    // Family 1 is 600 everywhere. Family 3 shares widths between styles 1 and 3, and between 2 and
    // 4. Family 4 is the same in all styles.
    const Row rows[] = {
        {1, {1, 2, 3, 4}, {600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
        {2, {1}, {250, 250, 500, 722, 889, 944, 444, 278, 778, 250, 400, 500}},
        {2, {2}, {250, 250, 500, 722, 944, 1000, 500, 278, 833, 250, 400, 500}},
        {2, {3}, {250, 250, 500, 611, 833, 833, 500, 278, 722, 250, 400, 444}},
        {2, {4}, {250, 250, 500, 667, 889, 889, 500, 278, 778, 250, 400, 444}},
        {3, {1, 3}, {278, 278, 556, 667, 833, 944, 556, 222, 833, 278, 400, 500}},
        {3, {2, 4}, {278, 278, 556, 722, 833, 944, 556, 278, 889, 278, 400, 556}},
        {4, {1, 2, 3, 4}, {250, 250, 500, 722, 889, 768, 631, 329, 576, 600, 400, 600}},
    };
    for (const Row& row : rows) {
        for (const int style : row.styles) {
            const pdf::FontMetric& metric = record(row.family, style);
            std::vector<int> actual;
            for (const int code : codes)
                actual.push_back(metric.WidthOf(static_cast<unsigned char>(code)));
            EXPECT_EQ(actual, row.expected) << metric.BaseFontName;
            // The ten digits share one width.
            EXPECT_EQ(widths(metric, 48, 57), std::vector<int>(10, row.expected[2])) << metric.BaseFontName;
        }
    }
    // The full run of codes 32 to 47 for three records, beyond the sample codes above.
    EXPECT_EQ(widths(record(3, 1), 32, 47),
              (std::vector<int>{278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278}));
    EXPECT_EQ(widths(record(3, 2), 32, 47),
              (std::vector<int>{278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278}));
    EXPECT_EQ(widths(record(2, 1), 32, 47),
              (std::vector<int>{250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278}));
}

TEST(FontMetricTable, SharedSetsRangesAndDescriptors)
{
    for (int style = 1; style <= 4; ++style) {
        // Codes 32 through 255 are 224 values, all 600.
        EXPECT_EQ(widths(record(1, style), 32, 255), std::vector<int>(224, 600));
        EXPECT_EQ(widths(record(4, style), 30, 255), widths(record(4, 1), 30, 255));
        for (int family = 1; family <= 4; ++family) {
            const pdf::FontMetric& metric = record(family, style);
            EXPECT_EQ(metric.Subtype, "TrueType");
            // Family 4 starts at code 30 and the others at 32.
            EXPECT_EQ(metric.FirstChar, family == 4 ? 30 : 32) << metric.BaseFontName;
            EXPECT_EQ(metric.LastChar, 255);
            // Code 10 lies below FirstChar, so WidthOf falls back to the record's MissingWidth.
            EXPECT_EQ(metric.WidthOf(10), metric.MissingWidth) << "below the first code";
        }
    }
    EXPECT_EQ(widths(record(3, 1), 32, 255), widths(record(3, 3), 32, 255));
    EXPECT_EQ(widths(record(3, 2), 32, 255), widths(record(3, 4), 32, 255));
    // Symbol: 600 where the classic symbol set has no glyph.
    for (const int code : {30, 31, 127, 128, 140, 160, 240, 255})
        EXPECT_EQ(record(4, 1).WidthOf(static_cast<unsigned char>(code)), 600) << code;
    // The codes WinAnsiEncoding leaves unused show a bullet.
    for (const int code : {127, 129, 141, 143, 144, 157})
        EXPECT_EQ(record(2, 1).WidthOf(static_cast<unsigned char>(code)), 350) << code;
    EXPECT_EQ(record(3, 1).WidthOf(128), 556) << "euro";

    const pdf::FontMetric& timesItalic = record(2, 3);
    EXPECT_EQ(timesItalic.BaseFontName, "TimesNewRoman,Italic");
    EXPECT_EQ(timesItalic.MissingWidth, 389);
    EXPECT_EQ(timesItalic.Flags, 98);
    EXPECT_EQ(timesItalic.AvgWidth, 402);
    EXPECT_EQ(record(1, 2).Flags, 16418);
    EXPECT_EQ(record(4, 4).BaseFontName, "Symbol,BoldItalic");
    EXPECT_EQ(record(4, 4).Flags, 16454);
    EXPECT_EQ(record(3, 1).FontBBox, "[-250 -221 1190 1000]");
    EXPECT_EQ(record(3, 1).Descent, -212);
}

TEST_F(PdfWriterTest, LoadFontWritesTheArialBoldDictionaryAndDescriptor)
{
    writer.InitPDFFile(path);
    // Arial in style 2 writes record(3, 2): its widths match that record's 32–47 run.
    writer.LoadFont("F2", "Arial", 2);
    const PdfStructure structure = Finish();
    // Object 6 is the font dictionary. Its widths come sixteen per line, 14 lines for codes 32 to
    // 255.
    EXPECT_THAT(ObjectLines(structure, 6),
                ElementsAre("<< /Type /Font ", "/Subtype /TrueType", "/Name /F2", "/BaseFont /Arial,Bold",
                            "/FirstChar 32", "/LastChar 255", "/FontDescriptor 7 0 R", "/Encoding 3 0 R", "/Widths [",
                            "278 333 474 556 556 889 722 238 333 333 389 584 278 333 278 278 ",
                            "556 556 556 556 556 556 556 556 556 556 333 333 584 584 584 611 ",
                            "975 722 722 722 722 667 611 778 722 278 556 722 611 833 722 778 ",
                            "667 778 722 667 611 722 667 944 667 667 611 333 278 333 584 556 ",
                            "333 556 611 556 611 556 333 611 611 278 278 556 278 889 611 611 ",
                            "611 611 389 556 333 611 556 778 556 556 500 389 280 389 584 350 ",
                            "556 350 278 556 500 1000 556 556 333 1000 667 333 1000 350 611 350 ",
                            "350 278 278 500 500 350 556 1000 333 1000 556 333 944 350 500 667 ",
                            "278 333 556 556 556 556 280 556 333 737 370 556 584 333 737 333 ",
                            "400 584 333 333 333 611 556 278 333 333 365 556 834 834 834 611 ",
                            "722 722 722 722 722 722 1000 722 667 667 667 667 278 278 278 278 ",
                            "722 722 778 778 778 778 778 584 778 722 722 722 722 667 667 611 ",
                            "556 556 556 556 556 556 889 556 556 556 556 556 278 278 278 278 ",
                            "611 611 611 611 611 611 611 584 611 611 611 611 611 556 611 556 ", "] >>"));
    // Object 7 is the descriptor that /FontDescriptor 7 0 R points to.
    EXPECT_THAT(ObjectLines(structure, 7),
                ElementsAre("<<", "/Type /FontDescriptor", "/FontName /Arial,Bold", "/Flags 16416",
                            "/FontBBox [-250 -212 1120 1000]", "/MissingWidth 311", "/StemV 153", "/StemH 153",
                            "/ItalicAngle 0", "/CapHeight 905", "/XHeight 453", "/Ascent 905", "/Descent -212",
                            "/Leading 150", "/MaxWidth 933", "/AvgWidth 479", ">>"));
    // Object 5, the resource dictionary, lists the font under its given name.
    EXPECT_THAT(ObjectLines(structure, 5), ElementsAre("<<", "/Font <<", "/F2 6 0 R ", ">>", "/ProcSet [/PDF /Text ]", ">>"));
}

TEST_F(PdfWriterTest, LoadFontChoosesTheFamilyByItsNormalisedName)
{
    // Names are matched after trimming, removing inner spaces and folding case. Any name that
    // matches none of the three listed families, including "Symbol" and the empty string, falls
    // back to CourierNew.
    const std::pair<const char*, const char*> cases[] = {
        {"Times New Roman", "TimesNewRoman"}, {"times new roman", "TimesNewRoman"},
        {"TimesNewRoman", "TimesNewRoman"},   {" Times New Roman ", "TimesNewRoman"},
        {"Arial", "Arial"},                   {"Courier New", "CourierNew"},
        {"Times", "CourierNew"},              {"Times-Roman", "CourierNew"},
        {"Arial Black", "CourierNew"},        {"Symbol", "CourierNew"},
        {"Verdana", "CourierNew"},            {"", "CourierNew"},
    };
    writer.InitPDFFile(path);
    int index = 0;
    for (const auto& [family, expected] : cases)
        writer.LoadFont("F" + std::to_string(++index), family, 3);
    const PdfStructure structure = Finish();
    index = 0;
    for (const auto& [family, expected] : cases) {
        // Each font takes two objects, dictionary then descriptor, starting at 6. The third case,
        // for example, is at 6 + 2 × 2 = 10.
        const auto lines = ObjectLines(structure, 6 + 2 * index++);
        EXPECT_EQ(lines.at(3), std::string("/BaseFont /") + expected + ",Italic") << family;
        // Only the width lines start with a digit: (255 − 32 + 1) / 16 = 14 lines.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty() && std::isdigit(static_cast<unsigned char>(l[0])); }), 14)
            << family;
    }
}

// Under a Turkish locale the C library's capital of "i" is not "I": a font's family and its
// look-up by name fold letter case in ASCII all the same.
TEST_F(PdfWriterTest, FontNamesFoldTheirCaseInAsciiUnderATurkishLocale)
{
    const CLibraryLocale turkish("tr_TR.UTF-8");
    // If the locale is not installed, the test fails instead of passing without checking anything.
    ASSERT_TRUE(turkish.active());
    writer.InitPDFFile(path);
    // Registered as "Fi" and looked up below as "FI".
    writer.LoadFont("Fi", "arial", 3);
    writer.LoadFont("F2", "times new roman");
    // Arial's A is 667 units, and 667 × 10 / 1000 = 6.67 at size 10.
    EXPECT_FLOAT_EQ(writer.Length("A", "FI", 10), 6.67f) << "Arial's width, the name found in the other letter case";
    const PdfStructure structure = Finish();
    EXPECT_EQ(ObjectLines(structure, 6).at(3), "/BaseFont /Arial,Italic");
    // Object 8 is the second font's dictionary. With the default style, its BaseFont has no style
    // suffix.
    EXPECT_EQ(ObjectLines(structure, 8).at(3), "/BaseFont /TimesNewRoman");
}

TEST_F(PdfWriterTest, LoadFontRefusesAStyleOrNameItCannotTake)
{
    // Builds the same document with and without the refused calls so their bytes can be compared.
    const auto build = [this](bool interfere) {
        clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
        const std::string file = folder.Path(interfere ? "interfered.pdf" : "reference.pdf");
        w.InitPDFFile(file);
        w.LoadFont("F1", "Arial");
        if (interfere) {
            // Styles outside 1 to 4 are refused.
            EXPECT_THROW(w.LoadFont("F2", "Arial", 0), PdfArgumentError);
            EXPECT_THROW(w.LoadFont("F2", "Arial", 5), PdfArgumentError);
            EXPECT_THROW(w.LoadFont("F1", "Times New Roman"), PdfArgumentError) << "a second font under one name";
            EXPECT_THROW(w.LoadFontStandard("F1", "Helvetica"), PdfArgumentError);
            EXPECT_THROW(w.LoadFont("F 2", "Arial"), PdfArgumentError);
            // A refused font is not registered, so measuring with it gives 0.
            EXPECT_EQ(w.Length("A", "F2", 10), 0.f) << "the refused font is not in the index";
        }
        w.StartPage();
        w.EndPage();
        w.ClosePDFFile();
        ExpectValidPdf(file);
        return ReadFileBytes(file);
    };
    EXPECT_EQ(build(true), build(false));
}

TEST_F(PdfWriterTest, PopplerSeesAnUnembeddedTrueTypeFont)
{
    writer.InitPDFFile(path);
    writer.LoadFont("F2", "Arial", 2);
    writer.StartPage();
    writer.DrawText(72, 700, "Arial bold", "F2", 12);
    writer.EndPage();
    Finish();
    const ToolResult fonts = RunTool({"pdffonts", path});
    ASSERT_EQ(fonts.exitCode, 0) << fonts.err;
    // The three "no" columns after the encoding say the font is not embedded, not a subset, and
    // has no ToUnicode map.
    EXPECT_THAT(fonts.out, testing::ContainsRegex("Arial,Bold +TrueType +WinAnsi +no +no +no"));
}
