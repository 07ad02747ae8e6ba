/*
 * Checks the width the writer measures for text with TrueType widths, and how DrawText uses that
 * width to align. The text state setters, the scale mode and a new page all change the result,
 * while a standard font or an unknown name gives 0. Poppler's word boxes then confirm where
 * aligned text lands.
 */
#include "tests/pdf/PdfTestSupport.h"
#include "tests/pdf/ToolRunner.h"

#include <gmock/gmock.h>

#include <charconv>
#include <regex>

using ::testing::ElementsAre;

namespace {

// A writer with F3 = Arial, F4 = Courier New (TrueType) and F1 = Helvetica (standard), page open.
class TextWidthTest : public PdfWriterTest
{
protected:
    void SetUp() override
    {
        writer.InitPDFFile(path);
        writer.LoadFontStandard("F1", "Helvetica");
        writer.LoadFont("F3", "Arial");
        writer.LoadFont("F4", "Courier New");
        writer.StartPage();
    }
};

} // namespace

TEST_F(TextWidthTest, MeasuresWithWidthsAndTextState)
{
    // 16.12 at size 10 means the widths of "A", space and "B" sum to 1612 units per 1000; the
    // space alone is 2.78, as the lines below show.
    EXPECT_FLOAT_EQ(writer.Length("A B", "F3", 10), 16.12f);
    EXPECT_FLOAT_EQ(writer.Length("A B", "f3", 10), 16.12f) << "the name's letter case does not matter";
    // Courier New is monospaced: 3 characters × 0.6 × 12 = 21.6.
    EXPECT_FLOAT_EQ(writer.Length("A B", "F4", 12), 21.6f);
    EXPECT_FLOAT_EQ(writer.Length("\t", "F3", 10), 2.72f) << "below the first code: the missing width";
    EXPECT_FLOAT_EQ(writer.Length("\xCE\xA9", "F3", 10), 5.56f) << "measured as the \"?\" it is written as";
    EXPECT_FLOAT_EQ(writer.Length("", "F3", 10), 0.f);
    EXPECT_FLOAT_EQ(writer.Length("A B", "F1", 10), 0.f) << "a standard font has no widths";
    EXPECT_FLOAT_EQ(writer.Length("A B", "F9", 10), 0.f);

    writer.SetWordSpacing(2);
    // Word spacing adds 2 per space: 16.12 + 2 = 18.12. Character spacing of 1 adds 1 for each of
    // the 3 characters, giving 19.12. Scaling of 50 halves 16.12 to 8.06.
    EXPECT_FLOAT_EQ(writer.Length("A B", "F3", 10), 18.12f);
    EXPECT_FLOAT_EQ(writer.Length("   ", "F3", 10), 3 * (2.78f + 2));
    writer.SetWordSpacing(0);
    writer.SetCharSpacing(1);
    EXPECT_FLOAT_EQ(writer.Length("A B", "F3", 10), 19.12f);
    EXPECT_FLOAT_EQ(writer.Length("   ", "F3", 10), 3 * (2.78f + 1));
    writer.SetCharSpacing(0);
    writer.SetTextHorizontalScaling(50);
    EXPECT_FLOAT_EQ(writer.Length("A B", "F3", 10), 8.06f);
    writer.SetTextHorizontalScaling(100);

    writer.ScaleMode(2);
    // In millimetres, 16.12 / 72 × 25.4 ≈ 5.6868. Mode 1 divides by 72 alone, giving inches.
    EXPECT_NEAR(writer.Length("A B", "F3", 10), 5.6868f, 1e-4);
    writer.ScaleMode(1);
    EXPECT_FLOAT_EQ(writer.Length("A B", "F3", 10), 16.12f / 72);
    writer.ScaleMode(0);

    writer.SetCharSpacing(1);
    writer.EndPage();
    writer.StartPage();
    EXPECT_FLOAT_EQ(writer.Length("A B", "F3", 10), 16.12f) << "StartPage resets the character spacing";
    writer.EndPage();
    Finish();
}

TEST_F(TextWidthTest, RightAndCentreAlignmentShiftAlongThePageX)
{
    // Right alignment subtracts the whole width, 300 − 16.12 = 283.88; centring subtracts half of
    // it, 300 − 8.06 = 291.94.
    EXPECT_FLOAT_EQ(writer.DrawText(300, 700, "A B", "F3", 10, 2), 283.88f);
    EXPECT_FLOAT_EQ(writer.DrawText(300, 700, "A B", "F3", 10, 3), 291.94f);
    // With a 90 degree turn the shift is still along the page's x, not along the rotated baseline,
    // so the Tm carries 283.88 700.
    EXPECT_FLOAT_EQ(writer.DrawText(300, 700, "A B", "F3", 10, 2, 90), 283.88f);
    writer.EndPage();
    const auto lines = PageLines(Finish(), 1);
    EXPECT_THAT(lines, ElementsAre("BT", "/F3 10 Tf", "283.88 700 Td", "(A B) Tj", "ET",
                                   "BT", "/F3 10 Tf", "291.94 700 Td", "(A B) Tj", "ET",
                                   "BT", "/F3 10 Tf", "0 1 -1 0 283.88 700 Tm", "(A B) Tj", "ET"));
}

TEST_F(TextWidthTest, PopplerPlacesAlignedTextWhereAsked)
{
    writer.DrawText(400, 600, "Right", "F3", 20, 2);
    writer.DrawText(300, 500, "Centred", "F3", 20, 3);
    writer.EndPage();
    Finish();
    const ToolResult boxes = RunTool({"pdftotext", "-bbox", path, "-"});
    ASSERT_EQ(boxes.exitCode, 0) << boxes.err;
    auto wordBox = [&boxes](const std::string& word) {
        // pdftotext -bbox writes one element per word, with xMin and xMax in points.
        const std::regex pattern("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">" + word + "<");
        std::smatch match;
        EXPECT_TRUE(std::regex_search(boxes.out, match, pattern)) << word << "\n" << boxes.out;
        // from_chars: "." whatever the locale the test runs under
        const auto number = [&match](int group) {
            const std::string text = match[group].str();
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            return value;
        };
        // No match gives 0, 0, so the EXPECT_NEAR checks below also fail instead of reading an
        // empty match.
        return match.empty() ? std::pair<double, double>{0, 0} : std::pair<double, double>{number(1), number(2)};
    };
    // The right-aligned word should end at x 400, and the centred word should have its middle at
    // 300, each within half a point.
    EXPECT_NEAR(wordBox("Right").second, 400, 0.5);
    const auto [left, right] = wordBox("Centred");
    EXPECT_NEAR((left + right) / 2, 300, 0.5);
}
