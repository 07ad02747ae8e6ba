/*
 * Tests reading Windows bitmaps into clsPDFCreator's image buffer and palette, loading them as
 * image objects, and drawing them. Each bitmap is described by a BmpSpec, written to the test
 * folder by ImageTest::bitmap, and read by LeggeBMP or LoadImgFromBMPFile. Results are checked
 * byte by byte in the buffer, in the object structure of the finished file, by pdfimages, and by
 * rendering the page. The buffer starts with five header bytes: width and height as two big-endian
 * bytes each, then the bit depth. The pixel rows follow, bottom row first.
 */
#include "pdf/Ascii85.h"
#include "tests/pdf/BmpWriter.h"
#include "tests/pdf/PdfTestSupport.h"
#include "tests/pdf/PpmImage.h"
#include "tests/pdf/ToolRunner.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;
constexpr std::uint32_t White = 0xFFFFFF;

// Skips the five header bytes by default, so only the pixel rows are compared.
std::string bytesOf(const Bytes& buffer, std::size_t from = 5)
{
    return std::string(buffer.begin() + static_cast<long>(from), buffer.end());
}

// Builds a byte string from small integers, one char per value, so expected buffers can be written
// as numbers.
std::string rgb(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// A 2 x 2 picture: red, blue over green, white; in any depth.
BmpSpec quadrants(int bits)
{
    BmpSpec image;
    image.bits = bits;
    // At 1 bit the palette is black and white and the diagonal swaps them. At 4 and 8 bits the
    // palette holds red, green, blue and white, and indices 0, 2, 1, 3 give the same picture as
    // the 24-bit one.
    if (bits == 24) {
        image.pixels = {Red, Blue, Green, White};
    } else if (bits == 1) {
        image.palette = {0x000000, White};
        image.pixels = {0, 1, 1, 0};
    } else {
        image.palette = {Red, Green, Blue, White};
        image.pixels = {0, 2, 1, 3};
    }
    return image;
}

class ImageTest : public PdfWriterTest
{
protected:
    // Writes the generated bitmap under the given name in the test folder and returns its path.
    // Distinct names let one test keep several bitmaps.
    std::string bitmap(const BmpSpec& image, const std::string& name = "picture.bmp")
    {
        const std::string file = folder.Path(name);
        WriteFileBytes(file, MakeBmp(image));
        return file;
    }
};

} // namespace

TEST_F(ImageTest, ReadsBitmapsIntoBufferAndPalette)
{
    struct Case
    {
        const char* name;
        BmpSpec image;
        Bytes header;            // the buffer's first five bytes
        std::string pixels;      // the buffer's rows, bottom row first
        std::string palette;
    };
    // 33 pixels at one bit need five bytes. Only the first and last pixels are set, giving 0x80,
    // three zeros, 0x80, with no padding to the bitmap's four-byte rows.
    BmpSpec wide1Bit;
    wide1Bit.width = 33;
    wide1Bit.height = 1;
    wide1Bit.bits = 1;
    wide1Bit.palette = {0, White};
    wide1Bit.pixels = std::vector<std::uint32_t>(33, 0);
    wide1Bit.pixels[0] = 1;
    wide1Bit.pixels[32] = 1;
    // Only three colours are declared used, yet the expected palette is padded with zeros to
    // sixteen entries, 48 bytes.
    BmpSpec threeColours;
    threeColours.bits = 4;
    threeColours.width = 3;
    threeColours.height = 1;
    threeColours.coloursUsed = 3;
    threeColours.palette = {Red, Green, Blue};
    threeColours.pixels = {0, 1, 2};
    // An 8-bit palette takes 256 entries of three bytes each, so entry 7 lands at byte 21.
    BmpSpec eightBit;
    eightBit.bits = 8;
    eightBit.width = 3;
    eightBit.height = 2;
    eightBit.palette = std::vector<std::uint32_t>(256, 0);
    eightBit.palette[7] = 0x102030;
    eightBit.pixels = {1, 2, 3, 4, 5, 7};
    // A 124-byte info header is read like the usual one. Indices 0, 2 over 1, 3 pack to 0x02 for
    // the top row and 0x13 for the bottom row, and the bottom row comes first.
    BmpSpec longHeader = quadrants(4);
    longHeader.infoHeaderSize = 124;
    // 300 pixels at 24 bits make a 900-byte row, and the width is stored as 1, 44 (256 + 44). All
    // pixel bytes are expected to be zero.
    BmpSpec wide;
    wide.width = 300;
    wide.height = 1;
    // Losing the top row's 8 bytes (6 of pixels, 2 of padding) still reads, with that row
    // zero-filled. The refusal test shows that losing 9 bytes is refused.
    BmpSpec cutRow = quadrants(24);
    cutRow.cutBytes = 8;   // the top row, stored last

    std::string sixteenColours = rgb({255, 0, 0, 0, 255, 0, 0, 0, 255});
    sixteenColours.resize(48, '\0');
    std::string longHeaderPalette = rgb({255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    longHeaderPalette.resize(48, '\0');
    std::string eightBitPalette(768, '\0');
    eightBitPalette.replace(21, 3, rgb({0x10, 0x20, 0x30}));

    const std::vector<Case> cases = {
        {"2 x 2, 24 bits", quadrants(24), {0, 2, 0, 2, 24}, rgb({0, 255, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255}), ""},
        {"width 300", wide, {1, 44, 0, 1, 24}, std::string(900, '\0'), ""},
        {"1 bit, width 33", wide1Bit, {0, 33, 0, 1, 1}, rgb({0x80, 0, 0, 0, 0x80}), rgb({0, 0, 0, 255, 255, 255})},
        {"4 bits, 3 colours used", threeColours, {0, 3, 0, 1, 4}, rgb({0x01, 0x20}), sixteenColours},
        {"8 bits, width 3", eightBit, {0, 3, 0, 2, 8}, rgb({4, 5, 7, 1, 2, 3}), eightBitPalette},
        {"124-byte header", longHeader, {0, 2, 0, 2, 4}, rgb({0x13, 0x02}), longHeaderPalette},
        {"last row cut", cutRow, {0, 2, 0, 2, 24}, rgb({0, 255, 0, 255, 255, 255, 0, 0, 0, 0, 0, 0}), ""},
    };
    for (const Case& c : cases) {
        // The buffer and palette start with stale content to show that a successful read replaces
        // both. A 24-bit picture leaves the palette empty.
        Bytes buffer{9};
        std::string palette = "old";
        ASSERT_TRUE(writer.LeggeBMP(bitmap(c.image), buffer, palette)) << c.name;
        EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 5), c.header) << c.name;
        EXPECT_EQ(bytesOf(buffer), c.pixels) << c.name;
        EXPECT_EQ(palette, c.palette) << c.name;
    }
}

TEST_F(ImageTest, RefusesBitmapsItCannotReadAsPictures)
{
    struct Case
    {
        const char* name;
        std::function<void(BmpSpec&)> change;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"run-length", [](BmpSpec& s) { s.compression = 1; }, "compressed"},
        {"bit fields", [](BmpSpec& s) { s.compression = 3; }, "compressed"},
        {"2 bits", [](BmpSpec& s) { s.bits = 2; }, "2 bits per pixel is not supported; save the image with 24 bits"},
        {"16 bits", [](BmpSpec& s) { s.bits = 16; }, "16 bits per pixel is not supported; save the image with 24 bits"},
        {"32 bits", [](BmpSpec& s) { s.bits = 32; }, "32 bits per pixel"},
        {"12-byte header", [](BmpSpec& s) { s.infoHeaderSize = 12; }, "info header of 12 bytes"},
        {"top-down", [](BmpSpec& s) { s.topDown = true; }, "top-down"},
        {"width 0", [](BmpSpec& s) { s.width = 0; }, "outside 1 to 32767"},
        {"height 0", [](BmpSpec& s) { s.height = 0; }, "outside 1 to 32767"},
        {"width 40000", [](BmpSpec& s) { s.width = 40000; s.height = 1; s.pixels.clear(); }, "outside 1 to 32767"},
        {"height 40000", [](BmpSpec& s) { s.height = 40000; s.width = 1; }, "outside 1 to 32767"},
        {"offset inside the headers", [](BmpSpec& s) { s.pixelOffset = 30; }, "inside the headers"},
        {"half the pixel data missing", [](BmpSpec& s) { s.cutBytes = 9; }, "damaged"},
        {"a huge picture in a small file", [](BmpSpec& s) { s.width = 30000; s.height = 30000; s.omitPixels = true; }, "damaged"},
    };
    // The file is opened so that, at the end, the object numbers can show that no refused load
    // took one.
    writer.InitPDFFile(path);
    for (const Case& c : cases) {
        BmpSpec image = quadrants(24);
        c.change(image);
        const std::string file = bitmap(image, std::string(c.name) + ".bmp");
        Bytes buffer{1, 2, 3};
        std::string palette = "old";
        // Each refusal must throw PdfFormatError whose text names both the reason and the file. It
        // must leave the buffer and palette as they were, and LoadImgFromBMPFile must throw the
        // same error.
        try {
            writer.LeggeBMP(file, buffer, palette);
            ADD_FAILURE() << c.name << " was read";
        } catch (const PdfFormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.name;
            EXPECT_THAT(error.what(), HasSubstr(file)) << c.name;
        }
        EXPECT_EQ(buffer, (Bytes{1, 2, 3})) << c.name;
        EXPECT_EQ(palette, "old") << c.name;
        EXPECT_THROW(writer.LoadImgFromBMPFile("Img", file), PdfFormatError) << c.name;
    }
    // No such file, no "BM": false and nothing changed.
    WriteFileBytes(folder.Path("text.bmp"), "XY not a bitmap");
    // A missing file, or one not starting with BM, is not an error: both calls return false and
    // change nothing.
    for (const std::string& file : {folder.Path("missing.bmp"), folder.Path("text.bmp")}) {
        Bytes buffer{1, 2, 3};
        std::string palette = "old";
        EXPECT_FALSE(writer.LeggeBMP(file, buffer, palette)) << file;
        EXPECT_EQ(buffer, (Bytes{1, 2, 3}));
        EXPECT_EQ(palette, "old");
        EXPECT_FALSE(writer.LoadImgFromBMPFile("Img", file)) << file;
    }
    // A folder exists but cannot be read as a file.
    std::filesystem::create_directory(folder.Path("folder.bmp"));
    EXPECT_THROW(writer.LoadImgFromBMPFile("Img", folder.Path("folder.bmp")), PdfIoError);

    // After every failed load the font still becomes object 6 and the file holds 6 objects, so no
    // failed attempt reserved an object number.
    writer.LoadFontStandard("F1", "Helvetica");
    const PdfStructure structure = Finish();
    EXPECT_THAT(ObjectLines(structure, 6).front(), HasSubstr("/Name /F1")) << "no object was taken";
    EXPECT_EQ(structure.objectCount, 6);
}

TEST_F(ImageTest, RefusesInconsistentBuffers)
{
    // A sound 2 x 1, 8-bit buffer with a full 768-byte palette.
    const Bytes sound = {0, 2, 0, 1, 8, 0, 1};
    const std::string palette(768, '\0');
    // Each case breaks one rule: header length, depth, size range, pixel byte count or palette
    // length. A 2 x 2 image at 24 bits needs 12 pixel bytes but gets 11. A 1 x 1 image needs 3 but
    // gets 4. 0x9C40 is 40000, above 32767.
    const std::vector<std::pair<const char*, std::pair<Bytes, std::string>>> cases = {
        {"no header", {{0, 2, 0}, ""}},
        {"2 bits", {{0, 4, 0, 1, 2, 0}, std::string(12, '\0')}},
        {"16 bits", {{0, 1, 0, 1, 16, 0, 0}, ""}},
        {"width 0", {{0, 0, 0, 1, 24}, ""}},
        {"height 40000", {{0, 1, 0x9C, 0x40, 24}, ""}},
        {"a byte short", {{0, 2, 0, 2, 24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, ""}},
        {"a byte too many", {{0, 1, 0, 1, 24, 1, 2, 3, 4}, ""}},
        {"palette short", {sound, std::string(765, '\0')}},
        {"no palette", {sound, ""}},
    };
    // Builds the same file twice, once with every refused call in between, and compares the bytes.
    // Any refused call that wrote or reserved something would make the files differ. Both builds
    // open and close the form Frame, so its object exists in each.
    const auto build = [&](bool interfere) {
        clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
        const std::string file = folder.Path(interfere ? "interfered.pdf" : "reference.pdf");
        w.InitPDFFile(file);
        w.LoadImgFromBuffer("Img", sound, palette);
        if (interfere) {
            for (const auto& [name, input] : cases)
                EXPECT_THROW(w.LoadImgFromBuffer("Other", input.first, input.second), PdfArgumentError) << name;
            EXPECT_THROW(w.LoadImgFromBuffer("Img", sound, palette), PdfArgumentError) << "a second image under one name";
            EXPECT_THROW(w.LoadImgFromBuffer("Bad Name", sound, palette), PdfArgumentError);
            w.StartObject("Frame");
            // While a form object is open, loading an image is refused as a state error, not an
            // argument error.
            EXPECT_THROW(w.LoadImgFromBuffer("Late", sound, palette), PdfStateError);
            EXPECT_THROW(w.DrawImg("Frame", 0, 0, 1, 1), PdfArgumentError) << "a form is no image";
            EXPECT_THROW(w.DrawImg("Nothing", 0, 0, 1, 1), PdfArgumentError);
            EXPECT_THROW(w.DrawImg("Img", 0, 0, 1, std::numeric_limits<float>::infinity()), PdfOverflowError);
            w.EndObject();
            // After the form is closed, its name still blocks an image of the same name.
            EXPECT_THROW(w.LoadImgFromBuffer("Frame", sound, palette), PdfArgumentError) << "forms and images share names";
        } else {
            w.StartObject("Frame");
            w.EndObject();
        }
        w.ClosePDFFile();
        ExpectValidPdf(file);
        return ReadFileBytes(file);
    };
    EXPECT_EQ(build(true), build(false));
}

TEST_F(ImageTest, WritesImageAndLookupObjects)
{
    // The first image is expected as object 6. The trailing numbers record which object each load
    // creates, and a palette image also takes the next number for its lookup table.
    writer.InitPDFFile(path);
    ASSERT_TRUE(writer.LoadImgFromBMPFile("Rgb", bitmap(quadrants(24))));                // 6
    ASSERT_TRUE(writer.LoadImgFromBMPFile("Grey", bitmap(quadrants(24)), 1));            // 7
    BmpSpec wide1Bit = quadrants(1);
    wide1Bit.width = 33;
    ASSERT_TRUE(writer.LoadImgFromBMPFile("Mono", bitmap(wide1Bit, "mono.bmp")));        // 8, lookup 9
    ASSERT_TRUE(writer.LoadImgFromBMPFile("Index", bitmap(quadrants(8), "eight.bmp"), 2)); // 10, lookup 11
    BmpSpec greys;
    greys.width = 5;
    greys.height = 1;
    greys.pixels = {White, 0x808080, Red, Green, Blue};
    ASSERT_TRUE(writer.LoadImgFromBMPFile("Greys", bitmap(greys, "greys.bmp"), 1));       // 12
    const PdfStructure structure = Finish();

    EXPECT_THAT(ObjectLines(structure, 6), ElementsAre("<<", "/Type /XObject", "/Subtype /Image", "/Name /Rgb",
                                                       "/Width 2", "/Height 2", "/BitsPerComponent 8",
                                                       "/ColorSpace /DeviceRGB", "/Length 12", ">>"));
    // The stream is the buffer's pixel rows unchanged: the bottom row green, white, then red,
    // blue.
    EXPECT_EQ(structure.objects.at(6).stream, rgb({0, 255, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255}));
    EXPECT_THAT(ObjectLines(structure, 7), testing::Contains("/ColorSpace /DeviceGray"));
    EXPECT_THAT(ObjectLines(structure, 7), testing::Contains("/Length 4"));
    // Grey conversion turns full red, green and blue into 84, 150 and 28. White sums them to 262
    // and is capped at 255.
    EXPECT_EQ(structure.objects.at(7).stream, rgb({150, 255, 84, 28}));

    // 33 pixels pack into 5 bytes per row, so two rows make /Length 10. The colour space points at
    // the lookup table in object 9, with 1 as the highest index.
    EXPECT_THAT(ObjectLines(structure, 8), ElementsAre("<<", "/Type /XObject", "/Subtype /Image", "/Name /Mono",
                                                       "/Width 33", "/Height 2", "/BitsPerComponent 1",
                                                       "/ColorSpace [/Indexed /DeviceRGB 1 9 0 R]", "/Length 10", ">>"));
    EXPECT_THAT(ObjectLines(structure, 9), ElementsAre("<<", "/Filter /ASCII85Decode", "/Length 10", ">>"));
    // The lookup table is stored ASCII85-encoded, ending with the ~> marker, and its length counts
    // the encoded text.
    EXPECT_EQ(structure.objects.at(9).stream, "!!!$!s8N~>");

    // Option 2 keeps the indices and greys the palette instead, at one byte per entry, so the
    // table is 256 bytes.
    EXPECT_THAT(ObjectLines(structure, 10), testing::Contains("/ColorSpace [/Indexed /DeviceGray 255 11 0 R]"));
    EXPECT_EQ(structure.objects.at(10).stream, rgb({1, 3, 0, 2})) << "indices unchanged in grey";
    std::string greyPalette = rgb({84, 150, 28, 255});
    greyPalette.resize(256, '\0');
    EXPECT_EQ(structure.objects.at(11).stream, pdf::EncodeASCII85(greyPalette) + "~>");

    // 0x808080 is 128 in each channel: 128 x 262 / 255 is about 131.5, written as 132.
    EXPECT_EQ(structure.objects.at(12).stream, rgb({255, 132, 84, 150, 28})) << "white capped, mid grey 132";
    EXPECT_EQ(structure.objectCount, 12);
    // Object 5 lists the procedure sets and every loaded image by name. Lookup tables do not
    // appear there.
    EXPECT_THAT(ObjectLines(structure, 5),
                ElementsAre("<<", "/ProcSet [/PDF /Text /ImageB /ImageC /ImageI ]", "/XObject <<", "/Rgb 6 0 R ",
                            "/Grey 7 0 R ", "/Mono 8 0 R ", "/Index 10 0 R ", "/Greys 12 0 R ", "", ">>", ">>"));
}

TEST_F(ImageTest, DrawImgPlacesTheTopLeftCorner)
{
    writer.InitPDFFile(path);
    writer.LoadImgFromBMPFile("Logo", bitmap(quadrants(24)));
    writer.StartPage();
    // The matrix scales the unit image by the width and by minus the height and moves it to (x,
    // y), so the image hangs below the given top-left corner. A negative height flips this and
    // draws upward. In scale mode 1 every value is multiplied by 72: 0.5 gives 36, 0.25 gives 18,
    // and the corner (1, 2) becomes (72, 144).
    writer.DrawImg("Logo", 72, 700, 100, 50);
    writer.DrawImg("Logo", 72, 700, 100, -50);
    writer.ScaleMode(1);
    writer.DrawImg("Logo", 1, 2, 0.5f, 0.25f);
    writer.EndPage();
    EXPECT_THAT(PageLines(Finish(), 1), ElementsAre("q", "100  0 0 -50 72 700 cm", "/Logo Do", "Q",
                                                    "q", "100  0 0 50 72 700 cm", "/Logo Do", "Q",
                                                    "q", "36  0 0 -18 72 144 cm", "/Logo Do", "Q"));
}

TEST_F(ImageTest, PopplerShowsEveryDepthUprightAndInItsColours)
{
    writer.InitPDFFile(path);
    const std::pair<const char*, int> depths[] = {{"D24", 24}, {"D1", 1}, {"D4", 4}, {"D8", 8}};
    for (const auto& [name, bits] : depths)
        ASSERT_TRUE(writer.LoadImgFromBMPFile(name, bitmap(quadrants(bits), std::string(name) + ".bmp")));
    ASSERT_TRUE(writer.LoadImgFromBMPFile("Grey", bitmap(quadrants(24), "grey.bmp"), 1));
    writer.StartPage();
    float x = 20;
    for (const auto& [name, bits] : depths) {
        writer.DrawImg(name, x, 700, 100, 100);
        x += 110;
    }
    writer.DrawImg("Grey", 20, 500, 100, 100);
    writer.EndPage();
    Finish();

    // pdfimages -list reports each image's size, colour type, components and bits per component.
    // The four patterns match the 24-bit, grey, 1-bit and 8-bit images.
    const ToolResult list = RunTool({"pdfimages", "-list", path});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_THAT(list.out, testing::ContainsRegex("image +2 +2 +rgb +3 +8"));
    EXPECT_THAT(list.out, testing::ContainsRegex("image +2 +2 +gray +1 +8"));
    EXPECT_THAT(list.out, testing::ContainsRegex("image +2 +2 +index +1 +1"));
    EXPECT_THAT(list.out, testing::ContainsRegex("image +2 +2 +index +1 +8"));

    const PpmImage page = PpmImage::RenderPage(path, 1);
    ASSERT_GT(page.Width(), 0);
    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255}, black{0, 0, 0};
    int left = 20;
    // Each image spans 100 units down from y 700. Probes at 675 and 625 therefore sit in its top
    // and bottom halves, and 705 lies above it.
    for (const auto& [name, bits] : depths) {
        // Top left, top right, bottom left, bottom right.
        const std::vector<Rgb> expected = bits == 1 ? std::vector<Rgb>{black, white, white, black}
                                                    : std::vector<Rgb>{red, blue, green, white};
        EXPECT_EQ(page.At(left + 25, 675), expected[0]) << name;
        EXPECT_EQ(page.At(left + 75, 675), expected[1]) << name;
        EXPECT_EQ(page.At(left + 25, 625), expected[2]) << name;
        EXPECT_EQ(page.At(left + 75, 625), expected[3]) << name;
        EXPECT_EQ(page.At(left + 50, 705), white) << name << ": nothing above the top edge";
        left += 110;
    }
    // The grey image shows red as 84, blue as 28 and green as 150, the same values as the
    // converted stream.
    EXPECT_EQ(page.At(45, 475), (Rgb{84, 84, 84}));
    EXPECT_EQ(page.At(95, 475), (Rgb{28, 28, 28}));
    EXPECT_EQ(page.At(45, 425), (Rgb{150, 150, 150}));
}
