/*
 * Checks the drawing operators clsPDFCreator writes into a page's content stream. Most tests run a
 * lambda through LinesOf and compare the returned lines, one operator per line, with the expected
 * text. The arc test builds its own writer and file for each case and reads page 1 back through
 * ExpectValidPdf and PageLines. The last test renders the page with Poppler into a PpmImage and
 * probes pixel colours. Numbers are expected in the writer's three-decimal form.
 */
#include "tests/pdf/PdfTestSupport.h"
#include "tests/pdf/PpmImage.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST_F(PdfWriterTest, ColoursAreGreyOrRgb)
{
    // Each case sets both colours from one integer and expects one stroke line and one fill line,
    // so the output holds exactly two lines per case, in case order.
    struct Case
    {
        int rgb;
        const char* stroke;
        const char* fill;
    };
    // Non-negative values give RGB with the low byte as red: 255 is red, 65280 green and 16711680
    // blue. Values from -255 to 0 give grey -rgb/255, so -128 becomes 0.502. The last two cases
    // show that bits above the 24th are dropped and that -(1 << 24) still reads as black RGB.
    const Case cases[] = {
        {0, "0 G", "0 g"},
        {-255, "1 G", "1 g"},
        {-128, "0.502 G", "0.502 g"},
        {255, "1 0 0 RG", "1 0 0 rg"},
        {65280, "0 1 0 RG", "0 1 0 rg"},
        {16711680, "0 0 1 RG", "0 0 1 rg"},
        {8421504, "0.502 0.502 0.502 RG", "0.502 0.502 0.502 rg"},
        {16777215, "1 1 1 RG", "1 1 1 rg"},
        {(1 << 25) + 255, "1 0 0 RG", "1 0 0 rg"},
        {-(1 << 24), "0 0 0 RG", "0 0 0 rg"},
    };
    const auto lines = LinesOf([&cases](clsPDFCreator& w) {
        for (const Case& c : cases) {
            w.SetColorStroke(c.rgb);
            w.SetColorFill(c.rgb);
        }
        // -256 lies just below the grey range and throws. The size check below relies on these
        // throws writing nothing.
        EXPECT_THROW(w.SetColorStroke(-256), PdfOverflowError);
        EXPECT_THROW(w.SetColorFill(-256), PdfOverflowError);
    });
    ASSERT_EQ(lines.size(), 2 * std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(lines[2 * i], cases[i].stroke) << cases[i].rgb;
        EXPECT_EQ(lines[2 * i + 1], cases[i].fill) << cases[i].rgb;
    }
}

TEST_F(PdfWriterTest, LineStyleSetters)
{
    const auto lines = LinesOf([](clsPDFCreator& w) {
        // SetDash(3) writes [3 0]. When both lengths are zero the array is empty, which is a solid
        // line, but 0 on and 2 off is kept as given.
        w.SetDash(3);
        w.SetDash(0, 0);
        w.SetDash(0, 2);
        w.SetLineWidth(2.25f);
        // Caps and joins outside 0 to 2 write nothing, so -1 and 3 drop out of the expected lines.
        // Likewise a miter limit of 0.5 is left out and only 1 appears.
        for (const int value : {-1, 0, 2, 3}) {
            w.SetLineCap(value);
            w.SetLineJoin(value);
        }
        w.SetMiterLimit(0.5f);
        w.SetMiterLimit(1);
    });
    EXPECT_THAT(lines, ElementsAre("[3 0] 0 d", "[ ] 0 d", "[0 2] 0 d", "2.25 w", "0 J", "0 j", "2 J", "2 j", "1 M"));
}

TEST_F(PdfWriterTest, LengthsInInchesAndCentimetres)
{
    const auto lines = LinesOf([](clsPDFCreator& w) {
        // Scale mode 1 multiplies lengths by 72, so 0.5 gives 36. Mode 3 multiplies by 72 / 2.54,
        // so 1 gives 28.346.
        w.ScaleMode(1);
        w.SetDash(0.5f, 0.25f);
        w.ScaleMode(3);
        w.SetLineWidth(1);
        w.SetMiterLimit(4);   // a ratio, not converted
    });
    EXPECT_THAT(lines, ElementsAre("[36 18] 0 d", "28.346 w", "4 M"));
}

TEST_F(PdfWriterTest, PathsAndPaintingOptions)
{
    const auto lines = LinesOf([](clsPDFCreator& w) {
        // With no option, LineTo ends with S. Option 6 gives f, 3 gives h then S, and 0 gives
        // nothing. Curve's option 2 gives h. All of this follows from the expected lines.
        w.MoveTo(10, 20);
        w.LineTo(30, 40);
        w.LineTo(1, 2, 6);
        w.LineTo(1, 2, 3);
        w.LineTo(1, 2, 0);
        w.Curve(1, 2, 3, 4, 5, 6, 2);
    });
    EXPECT_THAT(lines, ElementsAre("10 20 m", "30 40 l", "S", "1 2 l", "f", "1 2 l", "h", "S", "1 2 l",
                                   "1 2 3 4 5 6 c", "h"));
}

TEST_F(PdfWriterTest, RectanglesPlainAndRounded)
{
    std::vector<float> rays;
    const auto lines = LinesOf([&rays](clsPDFCreator& w) {
        // A plain rectangle returns 0 and is one re operator between n and S. The rounded one asks
        // for radius 30 and returns 20, half the 40-unit height, and 20 is the corner radius the
        // path uses. Its control points sit 11 (20 x 0.55) in from each arc end.
        rays.push_back(w.Rectangle(10, 20, 30, 40));
        rays.push_back(w.Rectangle(0, 0, 100, 40, 1, 30));
    });
    EXPECT_THAT(rays, ElementsAre(0.f, 20.f));
    EXPECT_THAT(lines, ElementsAre("n", "10 20 30 40 re", "S",
                                   "n", "20 0 m", "80 0 l", "91 0 100 9 100 20 c", "100 20 l",
                                   "100 31 91 40 80 40 c", "20 40 l", "9 40 0 31 0 20 c", "0 20 l",
                                   "0 9 9 0 20 0 c", "S"));
}

TEST_F(PdfWriterTest, CircleIsFourCurvesWithoutNewPath)
{
    // Control points sit 0.55 of the radius from each quarter point: 10 x 0.55 = 5.5, hence 105.5
    // and 94.5. The path opens with m, not with n as Rectangle does, and option 7 closes it with
    // f.
    const auto lines = LinesOf([](clsPDFCreator& w) { w.DrawCircle(100, 100, 10, 7); });
    EXPECT_THAT(lines, ElementsAre("100 90 m", "105.5 90 110 94.5 110 100 c", "110 105.5 105.5 110 100 110 c",
                                   "94.5 110 90 105.5 90 100 c", "90 94.5 94.5 90 100 90 c", "f"));
}

TEST_F(PdfWriterTest, ArcWalksItsVertices)
{
    struct Case
    {
        const char* name;
        std::function<bool(clsPDFCreator&)> draw;
        bool pie;
        std::vector<std::string> expected;   // all lines, or the first ones when `count` is set
        // When nonzero, this is the exact line count. A full circle at 1-degree steps yields n,
        // the centre m, the first-vertex m, 361 l lines for 0 to 360 degrees and S, which makes
        // 365. The pie drops the second m but adds the line back to the centre.
        std::size_t count;
    };
    // sin 1 degree x 10 is 100.17452 as a float, 100.1745 in seven digits: a tie that goes
    // to the even 100.174.
    const std::vector<Case> cases = {
        {"defaults", [](clsPDFCreator& w) { return w.Arc(100, 100, 10); }, false,
         {"n", "100 100 m", "110 100 m", "110 100 l", "109.998 100.174 l"}, 365},
        {"fill makes a pie", [](clsPDFCreator& w) { return w.Arc(100, 100, 10, 0, 360, 1, false, 0, 1, 4); }, true,
         {"n", "100 100 m", "110 100 l", "109.998 100.174 l"}, 365},
        {"step 40", [](clsPDFCreator& w) { return w.Arc(0, 0, 10, 0, 90, 1, false, 0, 40); }, false,
         {"n", "0 0 m", "10 0 m", "10 0 l", "7.66 6.428 l", "1.736 9.848 l", "S"}, 0},
        {"backwards", [](clsPDFCreator& w) { return w.Arc(0, 0, 10, 90, 0, 1, false, 0, -30); }, false,
         {"n", "0 0 m", "0 10 m", "0 10 l", "5 8.66 l", "8.66 5 l", "10 0 l", "S"}, 0},
        {"wrong direction", [](clsPDFCreator& w) { return w.Arc(0, 0, 10, 0, 90, 1, false, 0, -10); }, false,
         {"n", "0 0 m", "S"}, 0},
        {"wrong direction, pie", [](clsPDFCreator& w) { return w.Arc(0, 0, 10, 0, 90, 1, true, 0, -10, 1); }, true,
         {"n", "0 0 m", "0 0 l", "S"}, 0},
        {"ellipse turned", [](clsPDFCreator& w) { return w.Arc(0, 0, 10, 0, 90, 0.5f, false, 90, 90); }, false,
         {"n", "0 0 m", "0 10 m", "0 10 l", "-5 0 l", "S"}, 0},
    };
    for (const Case& c : cases) {
        TestFolder caseFolder;
        clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
        const std::string casePath = caseFolder.Path("arc.pdf");
        w.InitPDFFile(casePath);
        w.StartPage();
        // Arc's return value must match pie. With step 40 from 0 to 90, the vertices fall at 0, 40
        // and 80 degrees only, because 120 passes the end. With step -30 from 90 down to 0, the
        // end angle itself is reached. A step whose sign points away from the end gives no
        // vertices. With ratio 0.5 and a 90-degree turn, the point at 90 degrees, (0, 5), turns to
        // (-5, 0).
        EXPECT_EQ(c.draw(w), c.pie) << c.name;
        w.EndPage();
        w.ClosePDFFile();
        const auto lines = PageLines(ExpectValidPdf(casePath), 1);
        if (c.count == 0) {
            EXPECT_EQ(lines, c.expected) << c.name;
            continue;
        }
        ASSERT_EQ(lines.size(), c.count) << c.name;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.expected.size())), c.expected)
            << c.name;
        EXPECT_EQ(lines.back(), c.pie ? "f" : "S") << c.name;
        if (c.pie) {
            EXPECT_EQ(lines[lines.size() - 2], "100 100 l") << c.name;
        }
    }
}

TEST_F(PdfWriterTest, ShapesAsPopplerPaintsThem)
{
    OpenPage();
    writer.SetColorFill(0);
    writer.DrawCircle(100, 100, 50, 4);
    writer.SetLineWidth(4);
    writer.Rectangle(300, 300, 100, 100);
    writer.SetColorFill(255);
    writer.Rectangle(50, 600, 40, 40, 4);
    writer.SetColorFill(65280);
    writer.Rectangle(100, 600, 40, 40, 4);
    writer.SetColorFill(-128);
    writer.Rectangle(150, 600, 40, 40, 4);
    writer.SetColorFill(0);
    writer.Arc(450, 600, 100, 0, 360, 0.5f, false, 90, 1, 4);
    writer.EndPage();
    Finish();

    // The circle of radius 50 around (100, 100) covers x 140 but not x 160. The 4-wide stroked
    // square leaves its centre white. The ellipse with ratio 0.5, turned 90 degrees, reaches 100
    // up but only 50 across, so x 530 is outside it and x 490 inside.
    const PpmImage page = PpmImage::RenderPage(path, 1);
    ASSERT_GT(page.Width(), 0);
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    EXPECT_EQ(page.At(100, 100), black) << "filled circle";
    EXPECT_EQ(page.At(140, 100), black) << "filled circle";
    EXPECT_EQ(page.At(160, 100), white) << "outside the circle";
    EXPECT_EQ(page.At(350, 350), white) << "stroked rectangle is hollow";
    EXPECT_EQ(page.At(300, 350), black) << "stroked rectangle's edge";
    EXPECT_EQ(page.At(70, 620), (Rgb{255, 0, 0}));
    EXPECT_EQ(page.At(120, 620), (Rgb{0, 255, 0}));
    // A fill of -128 is grey 0.502, which must render within one step of 128, with all three
    // channels equal.
    const Rgb grey = page.At(170, 620);
    EXPECT_NEAR(grey.red, 128, 1);
    EXPECT_EQ(grey.red, grey.green);
    EXPECT_EQ(grey.red, grey.blue);
    EXPECT_EQ(page.At(450, 690), black) << "the ellipse's long axis is vertical";
    EXPECT_EQ(page.At(530, 600), white) << "the ellipse is narrow across";
    EXPECT_EQ(page.At(490, 600), black);
}
