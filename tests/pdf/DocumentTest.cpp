/*
 * Checks the PDF writer's output for whole documents: exact bytes of an empty file, string
 * escaping, page-tree geometry, object numbering of pages, stream lengths and font resources.
 * Tests drive the fixture's writer, call Finish to get the file parsed into objects, and inspect
 * object lines. Several also run pdfinfo on the file to see how a reader takes it.
 */
#include "tests/pdf/PdfTestSupport.h"
#include "tests/pdf/ToolRunner.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Runs pdfinfo on the file and records a failure with its error output unless it exits with 0.
// Returns what it printed.
std::string pdfinfo(const std::string& path)
{
    const ToolResult result = RunTool({"pdfinfo", path});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
}

} // namespace

TEST_F(PdfWriterTest, EmptyDocumentIsExactlyObjectsOneToFive)
{
    EXPECT_EQ(writer.InitPDFFile(path), path);
    Finish();
    // Every line ends with CR, and each xref entry with CR LF, 20 bytes each. Object 5 is written
    // before object 4, but the xref lists by number, so entry 4 holds 485 and entry 5 the smaller
    // 440.
    const std::string expected =
        "%PDF-1.3\r"
        "1 0 obj\r<<\r/Title (\\(senza titolo\\))\r/Author (Pavorin)\r/Creator  (Applicazione di prova)\r"
        "/Producer (Quendrix PDF writer)\r/CreationDate (D:20260309140507+01'00')\r>>\rendobj\r\n"
        "2 0 obj\r<<\r/Type /Catalog\r/Pages 4 0 R\r/PageLayout /OneColumn\r/PageMode /UseNone\r/Lang (it) \r"
        "/ViewerPreferences << /HideToolbar false /DisplayDocTitle true /HideWindowUI false >>\r>>\rendobj\r\n"
        "3 0 obj\r<<\r/Type /Encoding\r/BaseEncoding /WinAnsiEncoding\r>>\rendobj\r\n"
        "5 0 obj\r<<\r/ProcSet [/PDF /Text ]\r>>\rendobj\r\n"
        "4 0 obj\r<<\r/Type /Pages\r/Count 0\r/MediaBox [0 0 595.2 842]\r/CropBox [0 0 595.2 842]\r/Kids [ ]\r"
        "/Resources 5 0 R\r>>\rendobj\r\n"
        "xref\r0 6\r"
        "0000000000 65535 f\r\n"
        "0000000009 00000 n\r\n"
        "0000000181 00000 n\r\n"
        "0000000371 00000 n\r\n"
        "0000000485 00000 n\r\n"
        "0000000440 00000 n\r\n"
        "trailer\r<<\r/Size 6\r/Info 1 0 R\r/Root 2 0 R\r>>\rstartxref\r607\r%%EOF\r";
    EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(PdfWriterTest, TitleIsEscapedBackslashFirst)
{
    // Backslashes must be doubled before parentheses get their backslash, or those added
    // backslashes would be doubled too: A\B(1) must become A\\B\(1\).
    writer.Title("A\\B(1)");
    writer.InitPDFFile(path);
    writer.StartPage();
    writer.EndPage();
    const PdfStructure structure = Finish();
    EXPECT_THAT(ObjectLines(structure, 1), testing::Contains("/Title (A\\\\B\\(1\\))"));
    EXPECT_THAT(pdfinfo(path), HasSubstr("Title:           A\\B(1)"));
}

TEST_F(PdfWriterTest, LineEndsAndControlBytesAreEscapedAndReadBack)
{
    // a raw CR inside a string would be read back as LF, and the line would look unclosed
    writer.Title("Report\rR134a\nline\tTab\x01");
    OpenPage();
    // CR and LF become \r and \n, while tab and byte 1 become the octal escapes \011 and \001,
    // both in the info dictionary and in page text.
    writer.DrawText(100, 700, "25.4\rkW\n\t\x01", "F1", 12);
    writer.EndPage();
    const PdfStructure structure = Finish();
    EXPECT_THAT(ObjectLines(structure, 1), testing::Contains("/Title (Report\\rR134a\\nline\\011Tab\\001)"));
    EXPECT_THAT(PageLines(structure, 1), testing::Contains(HasSubstr("(25.4\\rkW\\n\\011\\001) Tj")));
    // pdfinfo must print CR, LF and tab back as the raw characters.
    EXPECT_THAT(pdfinfo(path), HasSubstr("Title:           Report\rR134a\nline\tTab"));
}

TEST_F(PdfWriterTest, TitleShowsTypographicCharactersAsTyped)
{
    // The title is UTF-8 with an accented letter, a dash, a euro sign and curly quotes. Only what
    // pdfinfo prints is checked, so whatever encoding the writer stores must read back as the same
    // UTF-8.
    writer.Title("Pr\xC3\xA9" "sentation \xE2\x80\x93 5 \xE2\x82\xAC \xE2\x80\x9Cok\xE2\x80\x9D");
    writer.InitPDFFile(path);
    writer.StartPage();
    writer.EndPage();
    Finish();
    EXPECT_THAT(pdfinfo(path), HasSubstr("Title:           Pr\xC3\xA9" "sentation \xE2\x80\x93 5 \xE2\x82\xAC \xE2\x80\x9Cok\xE2\x80\x9D"));
}

TEST_F(PdfWriterTest, PageTreeTakesTheSettingsInForceAtClose)
{
    struct Case
    {
        const char* name;
        std::function<void(clsPDFCreator&)> settings;
        std::vector<std::string> expected;   // media box, crop box and what follows up to the kids
    };
    // Traces: 10 mm is 28.346 pt, so the crop's right edge is 595.2 - 28.346 = 566.854; 8.5 in is
    // 612 and 0.5 in is 36; 10 cm is 283.465. An unknown scale mode ignores the margin, and an
    // unknown paper size keeps the size set before it. Landscape letter keeps the portrait box and
    // adds /Rotate 90, while orientation 3 adds nothing.
    const std::vector<Case> cases = {
        {"mm margin", [](clsPDFCreator& w) { w.ScaleMode(2); w.PaperSize(0); w.Margin(10); },
         {"/MediaBox [0 0 595.2 842]", "/CropBox [28.346 28.346 566.854 813.654]", "/Kids [ ]"}},
        {"unknown scale mode", [](clsPDFCreator& w) { w.ScaleMode(5); w.Margin(10); },
         {"/MediaBox [0 0 595.2 842]", "/CropBox [0 0 595.2 842]", "/Kids [ ]"}},
        {"unknown paper size", [](clsPDFCreator& w) { w.PaperSize(1); w.PaperSize(7); },
         {"/MediaBox [0 0 842 1190.5]", "/CropBox [0 0 842 1190.5]", "/Kids [ ]"}},
        {"letter, landscape", [](clsPDFCreator& w) { w.PaperSize(2); w.Orientation(2); },
         {"/MediaBox [0 0 612 792]", "/CropBox [0 0 612 792]", "/Rotate 90", "/Kids [ ]"}},
        {"orientation 3", [](clsPDFCreator& w) { w.PaperSize(3); w.Orientation(3); },
         {"/MediaBox [0 0 612 864]", "/CropBox [0 0 612 864]", "/Kids [ ]"}},
        {"inches", [](clsPDFCreator& w) { w.ScaleMode(1); w.PaperWidth(8.5f); w.PaperHeight(11); w.Margin(0.5f); },
         {"/MediaBox [0 0 612 792]", "/CropBox [36 36 576 756]", "/Kids [ ]"}},
        {"centimetres", [](clsPDFCreator& w) { w.ScaleMode(3); w.PaperWidth(10); w.PaperHeight(20); },
         {"/MediaBox [0 0 283.465 566.929]", "/CropBox [0 0 283.465 566.929]", "/Kids [ ]"}},
    };
    for (const Case& c : cases) {
        TestFolder caseFolder;
        const std::string casePath = caseFolder.Path("case.pdf");
        // A separate writer and folder per case keep settings from leaking between cases; the
        // writer's clock is the fixed test time.
        clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
        w.InitPDFFile(casePath);
        c.settings(w);   // read at close, not at InitPDFFile
        w.ClosePDFFile();
        const std::vector<std::string> lines = ObjectLines(ExpectValidPdf(casePath), 4);
        ASSERT_GE(lines.size(), 3u + c.expected.size()) << c.name;
        // Takes as many lines as the case expects, starting after "<<", the type line and the
        // count line.
        const std::vector<std::string> box(lines.begin() + 3, lines.begin() + 3 + static_cast<long>(c.expected.size()));
        EXPECT_EQ(box, c.expected) << c.name;
    }
}

TEST_F(PdfWriterTest, LandscapeAndSizeAsPopplerSeesThem)
{
    // Size 2 in orientation 2 is a letter page rotated by 90, and pdfinfo must report both.
    writer.PaperSize(2);
    writer.Orientation(2);
    writer.InitPDFFile(path);
    writer.StartPage();
    writer.EndPage();
    Finish();
    const std::string info = pdfinfo(path);
    EXPECT_THAT(info, HasSubstr("Pages:           1"));
    EXPECT_THAT(info, HasSubstr("Page size:       612 x 792 pts (letter)"));
    EXPECT_THAT(info, HasSubstr("Page rot:        90"));
}

TEST_F(PdfWriterTest, TwoPagesTakeObjectsSixToEleven)
{
    writer.InitPDFFile(path);
    EXPECT_EQ(writer.Pages(), 0);
    // StartPage returns the new page's number, counting from 1.
    EXPECT_EQ(writer.StartPage(), 1);
    writer.EndPage();
    EXPECT_EQ(writer.StartPage(), 2);
    writer.EndPage();
    EXPECT_EQ(writer.Pages(), 2);
    const PdfStructure structure = Finish();

    // Each page takes three objects after the five fixed ones: the page, its content stream and
    // the stream's length as a separate object. Two pages therefore end at 11, and empty pages
    // have length 0.
    EXPECT_EQ(structure.objectCount, 11);
    EXPECT_THAT(ObjectLines(structure, 6), ElementsAre("<<", "/Type /Page", "/Parent 4 0 R", "/Contents 7 0 R", ">>"));
    EXPECT_THAT(ObjectLines(structure, 9), ElementsAre("<<", "/Type /Page", "/Parent 4 0 R", "/Contents 10 0 R", ">>"));
    EXPECT_THAT(ObjectLines(structure, 7), ElementsAre("<< /Length 8 0 R >>"));
    EXPECT_THAT(ObjectLines(structure, 10), ElementsAre("<< /Length 11 0 R >>"));
    EXPECT_THAT(ObjectLines(structure, 8), ElementsAre("0"));
    EXPECT_THAT(ObjectLines(structure, 11), ElementsAre("0"));
    // The kids list keeps a double space after the last reference.
    EXPECT_THAT(ObjectLines(structure, 4), testing::Contains("/Kids [6 0 R 9 0 R  ]"));
    EXPECT_THAT(ObjectLines(structure, 4), testing::Contains("/Count 2"));
    EXPECT_THAT(pdfinfo(path), HasSubstr("Pages:           2"));
}

TEST_F(PdfWriterTest, StreamLengthCountsTheLastLineEnd)
{
    OpenPage();
    // MoveTo writes the page's only line, so the stream's length is 5 characters plus 1 for the
    // line end.
    writer.MoveTo(1, 2);
    writer.EndPage();
    const PdfStructure structure = Finish();
    // "1 2 m" and its CR.
    EXPECT_THAT(ObjectLines(structure, 9), ElementsAre("6"));
}

TEST_F(PdfWriterTest, ResourcesListFontsAndForms)
{
    writer.InitPDFFile(path);
    // Standard fonts take objects from 6 in load order, each pointing at the shared encoding
    // object 3; the form started next takes object 8.
    writer.LoadFontStandard("F1", "Helvetica");
    // Option 4 appends ,BoldItalic, and the space in the font name is dropped.
    writer.LoadFontStandard("F2", "Times Roman", 4);
    writer.StartObject("Frame");
    writer.EndObject();
    const PdfStructure structure = Finish();
    EXPECT_THAT(ObjectLines(structure, 6),
                ElementsAre("<< /Type /Font /Subtype /Type1 /Name /F1 /BaseFont /Helvetica /Encoding 3 0 R >>"));
    EXPECT_THAT(ObjectLines(structure, 7),
                ElementsAre("<< /Type /Font /Subtype /Type1 /Name /F2 /BaseFont /TimesRoman,BoldItalic /Encoding 3 0 R >>"));
    // The resources object lists fonts with their references, then ProcSet, then the XObject
    // dictionary holding the form, with an empty line before the first entry.
    EXPECT_THAT(ObjectLines(structure, 5), ElementsAre("<<", "/Font <<", "/F1 6 0 R ", "/F2 7 0 R ", ">>",
                                                       "/ProcSet [/PDF /Text ]", "/XObject <<", "", "/Frame 8 0 R ",
                                                       ">>", ">>"));
}

TEST_F(PdfWriterTest, StandardFontStyleSuffixes)
{
    writer.InitPDFFile(path);
    // Options 2, 3 and 4 add Bold, Italic and BoldItalic; 0, 1 and 5 add no suffix.
    const std::pair<int, const char*> cases[] = {{0, "/BaseFont /CourierNew "}, {1, "/BaseFont /CourierNew "},
                                                 {2, "/BaseFont /CourierNew,Bold "}, {3, "/BaseFont /CourierNew,Italic "},
                                                 {4, "/BaseFont /CourierNew,BoldItalic "}, {5, "/BaseFont /CourierNew "}};
    int index = 0;
    for (const auto& [options, expected] : cases)
        writer.LoadFontStandard("F" + std::to_string(++index), "Courier New", options);
    const PdfStructure structure = Finish();
    index = 0;
    // Fonts take objects from 6 in load order, so case n is checked on the first line of object 5
    // + n.
    for (const auto& [options, expected] : cases)
        EXPECT_THAT(ObjectLines(structure, 6 + index++).front(), HasSubstr(expected)) << options;
}
