// Bitmap images: the pixel data goes into the file unfiltered, the colour lookup table of a
// palette image as a separate ASCII85 stream.
#include "pdf/clsPDFCreator.h"

#include "pdf/Ascii85.h"
#include "pdf/BitmapFile.h"
#include "pdf/PdfNumberFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// The buffer starts with a 5-byte header: width and height as big-endian 16-bit values, then bits
// per pixel. Packed pixel rows follow it.
struct ImageHeader
{
    int Width;
    int Height;
    int Bits;
};

ImageHeader headerOf(const std::vector<std::uint8_t>& buffer)
{
    // For example, bytes 0x01 0x00 give a width of 256. The caller must supply at least 5 bytes.
    return {buffer[0] * 256 + buffer[1], buffer[2] * 256 + buffer[3], buffer[4]};
}

std::size_t rowLength(const ImageHeader& header)
{
    // Rows are packed and rounded up to whole bytes, with no further padding. For example, width
    // 10 at 4 bits takes (40+7)/8 = 5 bytes.
    return (static_cast<std::size_t>(header.Width) * static_cast<std::size_t>(header.Bits) + 7) / 8;
}

// 0.59 G + 0.33 R + 0.11 B, halves to even, capped at 255: the weights add up to 1.03, so
// white and other bright colours reach the cap.
char greyLevel(unsigned char red, unsigned char green, unsigned char blue)
{
    const double grey = 0.59 * green + 0.33 * red + 0.11 * blue;
    double rounded = std::floor(grey);
    const double fraction = grey - rounded;
    // Half goes to even: 127.5 becomes 128 and 128.5 stays 128.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2) != 0))
        rounded += 1;
    // For example, white gives 262.65, which rounds to 263 and is capped at 255.
    return static_cast<char>(static_cast<unsigned char>(std::min(rounded, 255.0)));
}

// One grey byte per three bytes red, green, blue.
std::string greyLevels(const std::uint8_t* rgb, std::size_t count)
{
    std::string grey;
    grey.reserve(count / 3);
    // Only complete triples count, so 1 or 2 trailing bytes are dropped. The function serves both
    // 24-bit pixels and palettes.
    for (std::size_t i = 0; i + 2 < count; i += 3)
        grey += greyLevel(rgb[i], rgb[i + 1], rgb[i + 2]);
    return grey;
}

} // namespace

bool clsPDFCreator::LeggeBMP(const std::string& FileName, std::vector<std::uint8_t>& ImgBuf, std::string& ImgColor) const
{
    return pdf::ReadBitmapFile(FileName, ImgBuf, ImgColor);
}

bool clsPDFCreator::LoadImgFromBMPFile(const std::string& Name, const std::string& FileName, int ColorSpace)
{
    BeginCall("LoadImgFromBMPFile", Needs::DocumentWithoutStream);
    RequireNewName(Name, "image", XObjectNames());
    std::vector<std::uint8_t> buffer;
    std::string palette;
    // A failed read returns false before anything is written or committed.
    if (!LeggeBMP(FileName, buffer, palette))
        return false;
    WriteImage(Name, buffer, palette, ColorSpace);
    Commit();
    return true;
}

void clsPDFCreator::LoadImgFromBuffer(const std::string& Name, const std::vector<std::uint8_t>& ImgBuf,
                                      const std::string& ImgColor, int ColorSpace)
{
    BeginCall("LoadImgFromBuffer", Needs::DocumentWithoutStream);
    RequireNewName(Name, "image", XObjectNames());
    RequireSoundImageBuffer(ImgBuf, ImgColor);
    WriteImage(Name, ImgBuf, ImgColor, ColorSpace);
    Commit();
}

void clsPDFCreator::DrawImg(const std::string& Name, float DestX, float DestY, float ImgWidth, float ImgHeight)
{
    BeginCall("DrawImg", Needs::OpenStream);
    if (std::find(ImageNames.begin(), ImageNames.end(), Name) == ImageNames.end())
        Refuse<PdfArgumentError>("\"" + Name + "\" is no image of this document");
    // [w 0 0 -h x y]: the first data row (the picture's bottom row) lands at y - h, so the
    // picture stands upright with its top-left corner at (x, y).
    const std::string matrix = FormatNum(ToPoints(ImgWidth), 3) + "  0 0 " + FormatNum(-ToPoints(ImgHeight), 3) + " "
                               + PointText(DestX, DestY) + " cm";
    // q and Q save and restore the graphics state, so the matrix applies only to this image.
    WriteLine("q");
    WriteLine(matrix);
    WriteLine("/" + Name + " Do");
    WriteLine("Q");
    Commit();
}

void clsPDFCreator::RequireSoundImageBuffer(const std::vector<std::uint8_t>& ImgBuf, const std::string& ImgColor) const
{
    if (ImgBuf.size() < 5)
        Refuse<PdfArgumentError>("the pixel buffer holds no header");
    const ImageHeader header = headerOf(ImgBuf);
    if (header.Bits != 1 && header.Bits != 4 && header.Bits != 8 && header.Bits != 24)
        Refuse<PdfArgumentError>(pdf::IntegerText(header.Bits) + " bits per pixel is not supported (1, 4, 8 or 24)");
    if (header.Width < 1 || header.Width > 32767 || header.Height < 1 || header.Height > 32767)
        Refuse<PdfArgumentError>("a size of " + pdf::IntegerText(header.Width) + " x " + pdf::IntegerText(header.Height)
                                 + " pixels is outside 1 to 32767");
    // For example, width 10, height 3 and 4 bits give 5 + 3 × 5 = 20 bytes.
    const std::size_t expected = 5 + static_cast<std::size_t>(header.Height) * rowLength(header);
    if (ImgBuf.size() != expected)
        Refuse<PdfArgumentError>("the pixel buffer holds " + pdf::IntegerText(static_cast<std::int64_t>(ImgBuf.size()))
                                 + " bytes where its header describes " + pdf::IntegerText(static_cast<std::int64_t>(expected)));
    // A palette has 3 bytes per entry and 2^Bits entries: 768 bytes at 8 bits, 6 at 1 bit. A
    // 24-bit image's palette is not checked.
    if (header.Bits <= 8 && ImgColor.size() != 3u << header.Bits)
        Refuse<PdfArgumentError>("the palette holds " + pdf::IntegerText(static_cast<std::int64_t>(ImgColor.size()))
                                 + " bytes where " + pdf::IntegerText(3 << header.Bits) + " belong");
}

void clsPDFCreator::WriteImage(const std::string& Name, const std::vector<std::uint8_t>& ImgBuf,
                               const std::string& ImgColor, int ColorSpace)
{
    const ImageHeader header = headerOf(ImgBuf);
    // Only 0 selects colour. Any other value produces grey.
    const bool colour = ColorSpace == 0;
    const char* deviceSpace = colour ? "DeviceRGB" : "DeviceGray";
    const std::uint8_t* pixels = ImgBuf.data() + 5;
    const std::size_t pixelBytes = ImgBuf.size() - 5;

    std::string data;
    std::string lookup;
    // 24-bit grey converts each pixel. Indexed images keep their indices and convert the palette
    // instead.
    if (header.Bits == 24 && !colour) {
        data = greyLevels(pixels, pixelBytes);
    } else {
        data.assign(reinterpret_cast<const char*>(pixels), pixelBytes);
        if (header.Bits <= 8)
            lookup = colour ? ImgColor
                            : greyLevels(reinterpret_cast<const std::uint8_t*>(ImgColor.data()), ImgColor.size());
    }

    // The lookup table is written as the next object, at 406, and the /Indexed entry refers to it
    // as image + 1.
    const std::int64_t image = BeginObj(0);
    WriteLine("<<");
    WriteLine("/Type /XObject");
    WriteLine("/Subtype /Image");
    WriteLine("/Name /" + Name);
    WriteLine("/Width " + pdf::IntegerText(header.Width));
    WriteLine("/Height " + pdf::IntegerText(header.Height));
    if (header.Bits == 24) {
        WriteLine("/BitsPerComponent 8");
        WriteLine(std::string("/ColorSpace /") + deviceSpace);
    } else {
        WriteLine("/BitsPerComponent " + pdf::IntegerText(header.Bits));
        // The highest index is 2^Bits - 1, for example 15 at 4 bits.
        WriteLine(std::string("/ColorSpace [/Indexed /") + deviceSpace + " " + pdf::IntegerText((1 << header.Bits) - 1)
                  + " " + pdf::IntegerText(image + 1) + " 0 R]");
    }
    WriteLine("/Length " + pdf::IntegerText(static_cast<std::int64_t>(data.size())));
    WriteLine(">>");
    WriteStreamKeyword();
    // The data is counted by /Length; the line end after it is not.
    WriteLine(data);
    WriteLine("endstream");
    EndObj();
    // The resource entry and the name list let later pages refer to the image and let DrawImg
    // accept its name.
    ImageResources += "/" + Name + " " + pdf::IntegerText(image) + " 0 R \r";
    ImageNames.push_back(Name);

    if (header.Bits <= 8) {
        // "~>" is the ASCII85 end-of-data marker, and /Length counts it.
        const std::string encoded = pdf::EncodeASCII85(lookup) + "~>";
        BeginObj(0);
        WriteLine("<<");
        WriteLine("/Filter /ASCII85Decode");
        WriteLine("/Length " + pdf::IntegerText(static_cast<std::int64_t>(encoded.size())));
        WriteLine(">>");
        WriteStreamKeyword();
        WriteLine(encoded);
        WriteLine("endstream");
        EndObj();
    }
}
