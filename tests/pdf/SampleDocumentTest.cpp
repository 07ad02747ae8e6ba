/*
 * Builds one document that uses a palette bitmap, a standard font and a TrueType font, a named
 * object drawn with an image and a rectangle, and two pages of text, circles and dashed arcs. It
 * is checked by the structure checker and qpdf through Finish, then by pdfinfo, pdftotext and
 * pdftoppm.
 */
#include "tests/pdf/BmpWriter.h"
#include "tests/pdf/PdfTestSupport.h"
#include "tests/pdf/ToolRunner.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

// Everything the writer makes, together in one document that every checker accepts.
TEST_F(PdfWriterTest, SampleDocumentPassesEveryChecker)
{
    BmpSpec logo;
    logo.width = 3;
    logo.height = 2;
    logo.bits = 8;
    logo.palette = {0xFF0000, 0x00FF00, 0x0000FF};
    // Six palette indices for the 3 by 2 pixels, each naming one of the three palette colours.
    logo.pixels = {0, 1, 2, 2, 1, 0};
    WriteFileBytes(folder.Path("logo.bmp"), MakeBmp(logo));

    // Scale mode 2 takes positions in millimetres, as DrawTextConvertsPositionsFromMillimetres
    // shows for DrawText.
    writer.ScaleMode(2);
    writer.Margin(10);
    writer.Title("Compressor report \xE2\x80\x93 R134a");
    writer.InitPDFFile(path);
    writer.LoadFontStandard("F1", "Helvetica", 2);
    writer.LoadFont("F2", "Arial");
    ASSERT_TRUE(writer.LoadImgFromBMPFile("Logo", folder.Path("logo.bmp")));
    writer.StartObject("Letterhead", 7);
    writer.DrawImg("Logo", 20, 280, 30, 20);
    writer.SetLineWidth(0.5f);
    writer.Rectangle(15, 15, 180, 267, 1, 5);
    writer.EndObject();
    for (int page = 1; page <= 2; ++page) {
        writer.StartPage();
        writer.DrawText(30, 250, "Page " + std::to_string(page), "F1", 14);
        writer.DrawText(180, 250, "Capacity 25.4 kW", "F2", 10, 2);
        writer.SetColorFill(255);
        writer.DrawCircle(100, 150, 20, 4);
        writer.SetColorStroke(-128);
        writer.SetDash(2, 1);
        writer.Arc(100, 150, 30, 0, 270, 0.5f, false, 30, 5, 1);
        writer.EndPage();
    }
    Finish();

    const ToolResult info = RunTool({"pdfinfo", path});
    // The title's UTF-8 bytes must come back unchanged through pdfinfo.
    EXPECT_THAT(info.out, HasSubstr("Title:           Compressor report \xE2\x80\x93 R134a"));
    EXPECT_THAT(info.out, HasSubstr("Pages:           2"));
    const ToolResult text = RunTool({"pdftotext", path, "-"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_THAT(text.out, HasSubstr("Page 2"));
    EXPECT_THAT(text.out, HasSubstr("Capacity 25.4 kW"));
    // Only the exit code is checked here: rendering every page at 20 dpi just has to succeed.
    EXPECT_EQ(RunTool({"pdftoppm", "-r", "20", path, folder.Path("render")}).exitCode, 0);
}
