/*
 * Checks form XObjects registered with StartObject. It covers which pages draw a form
 * automatically for each options value, the dictionary and length objects written for it, its
 * order relative to explicit DrawObject calls, and what a rendered page shows. pagesDrawingFrame
 * builds a five-page document for one options value and reports which page streams hold exactly
 * "/Frame Do".
 */
#include "tests/pdf/PdfTestSupport.h"
#include "tests/pdf/PpmImage.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The pages (1 to 5) whose content begins with "/Frame Do" for a form registered with `options`.
std::vector<int> pagesDrawingFrame(int options)
{
    TestFolder folder;
    const std::string path = folder.Path("forms.pdf");
    clsPDFCreator writer([] { return FixedTime(); }, [] { return 3; });
    writer.InitPDFFile(path);
    writer.StartObject("Frame", options);
    writer.EndObject();
    for (int page = 1; page <= 5; ++page) {
        writer.StartPage();
        writer.EndPage();
    }
    writer.ClosePDFFile();
    const PdfStructure structure = ExpectValidPdf(path);
    std::vector<int> pages;
    for (int page = 1; page <= 5; ++page) {
        const std::vector<std::string> lines = PageLines(structure, page);
        // A page counts only if its whole content is the one draw line. Any other non-empty
        // content fails the test.
        if (lines == std::vector<std::string>{"/Frame Do"})
            pages.push_back(page);
        else
            EXPECT_TRUE(lines.empty()) << "options " << options << " page " << page;
    }
    return pages;
}

} // namespace

TEST(FormObjects, PageOptionsSelectPages)
{
    const std::vector<int> all = {1, 2, 3, 4, 5};
    // Bit 1 selects page 1, bit 2 even pages, and bit 4 odd pages. Bit 8 alone adds nothing, but
    // with bit 4 it drops page 1 unless bit 1 is also set: 12 gives {3, 5} and 14 gives {2, 3, 4,
    // 5}.
    const std::vector<std::vector<int>> expected = {
        {},            {1},        {2, 4},       {1, 2, 4},    // 0-3
        {1, 3, 5},     {1, 3, 5},  all,          all,          // 4-7
        {},            {1},        {2, 4},       {1, 2, 4},    // 8-11
        {3, 5},        {1, 3, 5},  {2, 3, 4, 5}, all,          // 12-15
    };
    for (int options = 0; options < 16; ++options)
        EXPECT_EQ(pagesDrawingFrame(options), expected[static_cast<std::size_t>(options)]) << "options " << options;
}

TEST_F(PdfWriterTest, FormObjectIsWrittenWithItsBoxAndLength)
{
    // With mode 2, a margin of 10 becomes 10 × 72 / 25.4 ≈ 28.346 points. The upper box corner is
    // 595.2 − 28.346 = 566.854 and 842 − 28.346 = 813.654.
    writer.ScaleMode(2);
    writer.Margin(10);
    writer.InitPDFFile(path);
    writer.StartObject("Frame");
    writer.EndObject();
    writer.StartObject("Empty", 4);
    writer.MoveTo(0, 0);
    writer.EndObject();
    writer.StartPage();
    writer.EndPage();
    const PdfStructure structure = Finish();
    EXPECT_THAT(ObjectLines(structure, 6),
                ElementsAre("<<", "/Type /XObject", "/Subtype /Form", "/FormType 1", "/Name /Frame",
                            "/BBox [28.346 28.346 566.854 813.654]", "/Matrix [1 0 0 1 0 0]", "/Length 7 0 R >>"));
    // Objects 7 and 9 hold the stream lengths: 0 for the empty Frame, and 6 bytes for "0 0 m\r".
    EXPECT_THAT(ObjectLines(structure, 7), ElementsAre("0"));
    EXPECT_THAT(ObjectLines(structure, 9), ElementsAre("6"));
    EXPECT_EQ(structure.objects.at(8).stream, "0 0 m\r");
    // Frame, with default options, draws on no page. Empty, with option 4, draws on odd page 1.
    EXPECT_THAT(PageLines(structure, 1), ElementsAre("/Empty Do"));
}

TEST_F(PdfWriterTest, TwoFormsAlternateAndExplicitDrawingFollows)
{
    writer.InitPDFFile(path);
    // Option 2 puts Even on pages 2 and 4, and option 4 puts Odd on pages 1 and 3.
    writer.StartObject("Even", 2);
    writer.EndObject();
    writer.StartObject("Odd", 4);
    writer.DrawObject("Even");   // a form may draw another
    writer.EndObject();
    for (int page = 1; page <= 4; ++page) {
        writer.StartPage();
        if (page == 3)
            writer.DrawObject("Even");
        writer.EndPage();
    }
    const PdfStructure structure = Finish();
    EXPECT_THAT(PageLines(structure, 1), ElementsAre("/Odd Do"));
    EXPECT_THAT(PageLines(structure, 2), ElementsAre("/Even Do"));
    // Automatically drawn forms come first, followed by the explicit call made on the page.
    EXPECT_THAT(PageLines(structure, 3), ElementsAre("/Odd Do", "/Even Do"));
    EXPECT_THAT(PageLines(structure, 4), ElementsAre("/Even Do"));
}

TEST_F(PdfWriterTest, FormRegisteredLaterAppearsOnLaterPagesOnly)
{
    writer.InitPDFFile(path);
    writer.StartPage();
    writer.EndPage();
    // Option 7 selects every page, but page 1 was already finished, so only page 2 gets the form.
    writer.StartObject("Frame", 7);
    writer.EndObject();
    writer.StartPage();
    writer.EndPage();
    const PdfStructure structure = Finish();
    EXPECT_TRUE(PageLines(structure, 1).empty());
    EXPECT_THAT(PageLines(structure, 2), ElementsAre("/Frame Do"));
}

TEST_F(PdfWriterTest, FormShowsOnTheSelectedPagesWhenRendered)
{
    writer.InitPDFFile(path);
    // Options 12 select pages 3 and 5 of the three written, so page 3 only.
    writer.StartObject("Square", 12);
    writer.SetColorFill(0);
    writer.Rectangle(100, 100, 200, 200, 4);
    writer.EndObject();
    for (int page = 1; page <= 3; ++page) {
        writer.StartPage();
        writer.EndPage();
    }
    Finish();
    // Page 2 is not selected, so the point inside the square stays white.
    EXPECT_EQ(PpmImage::RenderPage(path, 2).At(200, 200), (Rgb{255, 255, 255}));
    EXPECT_EQ(PpmImage::RenderPage(path, 3).At(200, 200), (Rgb{0, 0, 0}));
}
