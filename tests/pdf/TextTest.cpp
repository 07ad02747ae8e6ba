/*
 * Checks the content-stream lines the writer emits for text. It covers the text state setters,
 * DrawText's position and rotation operators, millimetre conversion, alignment with a font that
 * has no widths, and how UTF-8 text becomes escaped single-byte strings that pdftotext reads back.
 */
#include "tests/pdf/PdfTestSupport.h"
#include "tests/pdf/ToolRunner.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(PdfWriterTest, TextStateSettersWriteTheirOperators)
{
    const auto lines = LinesOf([](clsPDFCreator& w) {
        w.SetWordSpacing(2.5f);
        w.SetCharSpacing(-1);
        w.SetTextHorizontalScaling(80);
        for (const float mode : {0.f, 1.f, 2.f, 2.5f, 3.f, -1.f})
            w.SetTextRenderingMode(mode);
    });
    // Of the six rendering modes only 0, 1 and 2 produce a line; 2.5, 3 and -1 write nothing.
    EXPECT_THAT(lines, ElementsAre("2.5 Tw", "-1 Tc", "80 Tz", "0 Tr", "1 Tr", "2 Tr"));
}

TEST_F(PdfWriterTest, DrawTextPositionsAndRotates)
{
    // Rotation 0 uses Td. Any other angle, even 360, writes a full Tm of cos, sin, -sin, cos and
    // the position, rounded to three decimals, so 45 degrees gives 0.707.
    const std::pair<float, const char*> cases[] = {
        {0.f, "100 700 Td"},
        {90.f, "0 1 -1 0 100 700 Tm"},
        {45.f, "0.707 0.707 -0.707 0.707 100 700 Tm"},
        {360.f, "1 0 0 1 100 700 Tm"},
    };
    const auto lines = LinesOf([&cases](clsPDFCreator& w) {
        for (const auto& [rotate, expected] : cases)
            EXPECT_EQ(w.DrawText(100, 700, "Total", "F1", 12, 1, rotate), 100.f);
    });
    ASSERT_EQ(lines.size(), 20u);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::vector<std::string> run(lines.begin() + static_cast<long>(5 * i), lines.begin() + static_cast<long>(5 * i + 5));
        EXPECT_THAT(run, ElementsAre("BT", "/F1 12 Tf", cases[i].second, "(Total) Tj", "ET")) << cases[i].first;
    }
}

TEST_F(PdfWriterTest, DrawTextConvertsPositionsFromMillimetres)
{
    writer.ScaleMode(2);
    const auto lines = LinesOf([](clsPDFCreator& w) { w.DrawText(25.4f, 254, "x", "F1", 10.5f); });
    // 25.4 mm is one inch, or 72 points, and 254 mm is 720 points. The font size of 10.5 stays in
    // points.
    EXPECT_THAT(lines, ElementsAre("BT", "/F1 10.5 Tf", "72 720 Td", "(x) Tj", "ET"));
}

TEST_F(PdfWriterTest, StandardFontHasNoWidthsSoAlignmentKeepsX)
{
    const auto lines = LinesOf([](clsPDFCreator& w) {
        for (const int align : {0, 1, 7, 2, 3})
            EXPECT_EQ(w.DrawText(100, 700, "Total", "F1", 12, align), 100.f) << align;
    });
    // A text width of zero leaves nothing to shift by, so every alignment, including 7, writes the
    // same Td.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "100 700 Td"), 5);
}

TEST_F(PdfWriterTest, TextIsWrittenAsEscapedWinAnsiBytes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a\\b(c)", "(a\\\\b\\(c\\)) Tj"},
        {"25 \xC2\xB0" "C", "(25 \xB0" "C) Tj"},
        {"5 \xE2\x82\xAC \xE2\x80\x93 x", "(5 \x80 \x96 x) Tj"},
        {"\xCE\xA9", "(?) Tj"},
        {"", "() Tj"},
    };
    OpenPage();
    float y = 700;
    for (const auto& [text, expected] : cases)
        writer.DrawText(72, y -= 20, text, "F1", 12);
    writer.EndPage();
    const auto lines = PageLines(Finish(), 1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines.at(5 * i + 3), cases[i].second) << cases[i].first;

    const ToolResult text = RunTool({"pdftotext", "-enc", "UTF-8", path, "-"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_THAT(text.out, HasSubstr("a\\b(c)"));
    EXPECT_THAT(text.out, HasSubstr("25 \xC2\xB0" "C"));
    EXPECT_THAT(text.out, HasSubstr("\xE2\x82\xAC"));   // euro
    EXPECT_THAT(text.out, HasSubstr("\xE2\x80\x93"));   // en dash
    EXPECT_THAT(text.out, HasSubstr("?"));
}
