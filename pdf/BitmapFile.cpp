/*
 * Loads a whole Windows bitmap file into memory, checks its header fields and copies its palette
 * and pixel rows into the writer's own picture layout. readWholeFile supplies the bytes, and
 * LittleEndianReader decodes fixed-offset fields from them. ReadBitmapFile validates those fields,
 * then builds the palette and the pixel buffer, and assigns both outputs only at the very end, so
 * any refusal leaves them untouched.
 */
#include "pdf/BitmapFile.h"

#include "pdf/PdfErrors.h"
#include "pdf/PdfNumberFormat.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pdf {
namespace {

// The smallest info header read; the colour-count field at offset 46 lies inside it.
constexpr std::uint32_t MinimumInfoHeader = 40;
constexpr std::int64_t LargestSide = 32767;

// Reads the whole file; false when it does not exist.
bool readWholeFile(const std::string& fileName, std::string& content)
{
    // Appends to content, so the caller passes an empty string; only a missing file yields false,
    // while any other open failure throws.
    const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return false;
        throw PdfIoError("cannot open " + fileName + ": " + std::strerror(errno));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(descriptor);
            throw PdfIoError("cannot read " + fileName + ": " + std::strerror(error));
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(descriptor);
    return true;
}

// Little-endian fields, decoded byte by byte; bytes beyond the end read as zero.
class LittleEndianReader
{
public:
    // Holds a reference, so the string must outlive the reader, as the local file does in
    // ReadBitmapFile.
    explicit LittleEndianReader(const std::string& bytes) : bytes_(bytes) {}
    std::uint8_t Byte(std::uint64_t at) const
    {
        return at < bytes_.size() ? static_cast<std::uint8_t>(bytes_[static_cast<std::size_t>(at)]) : 0;
    }
    std::uint32_t U16(std::uint64_t at) const { return Byte(at) | (static_cast<std::uint32_t>(Byte(at + 1)) << 8); }
    std::uint32_t U32(std::uint64_t at) const { return U16(at) | (U16(at + 2) << 16); }
    std::int32_t S32(std::uint64_t at) const { return static_cast<std::int32_t>(U32(at)); }

private:
    const std::string& bytes_;
};

} // namespace

bool ReadBitmapFile(const std::string& fileName, std::vector<std::uint8_t>& imgBuf, std::string& imgColor)
{
    std::string file;
    if (!readWholeFile(fileName, file))
        return false;
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M')
        return false;

    // refuse always throws, so each failed check below ends the call.
    auto refuse = [&fileName](const std::string& reason) -> void {
        throw PdfFormatError(fileName + ": " + reason);
    };
    const LittleEndianReader in(file);
    const std::uint32_t pixelOffset = in.U32(10);
    const std::uint32_t infoHeaderSize = in.U32(14);
    // Read signed so that a negative height, which marks a top-down bitmap, can be recognised and
    // refused.
    const std::int64_t width = in.S32(18);
    const std::int64_t height = in.S32(22);
    const std::uint32_t bits = in.U16(28);
    const std::uint32_t compression = in.U32(30);
    const std::uint32_t coloursUsed = in.U32(46);

    if (infoHeaderSize < MinimumInfoHeader)
        refuse("an info header of " + IntegerText(infoHeaderSize) + " bytes is not supported (40 or more)");
    if (compression != 0)
        refuse("compressed bitmaps (method " + IntegerText(compression) + ") are not supported; save the image uncompressed");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        refuse(IntegerText(bits) + " bits per pixel is not supported; save the image with 24 bits");
    if (height < 0)
        refuse("top-down bitmaps (negative height) are not supported");
    if (width < 1 || width > LargestSide || height < 1 || height > LargestSide)
        refuse("a size of " + IntegerText(width) + " x " + IntegerText(height) + " pixels is outside 1 to 32767");
    // The palette starts right after the 14-byte file header and the info header, so the pixels
    // must start at or beyond that point.
    const std::uint64_t paletteAt = 14 + static_cast<std::uint64_t>(infoHeaderSize);
    if (pixelOffset < paletteAt)
        refuse("the pixel data would start inside the headers");

    const auto bitsPerRow = static_cast<std::uint64_t>(width) * bits;
    // Each stored row is padded to a multiple of 4 bytes, and only rowLength bytes of it are
    // copied: width 10 at 24 bits gives 240 bits, a stride of 32 and a rowLength of 30.
    const std::uint64_t stride = (bitsPerRow + 31) / 32 * 4;
    const std::uint64_t rowLength = (bitsPerRow + 7) / 8;
    const std::uint64_t declared = static_cast<std::uint64_t>(height) * stride;
    const std::uint64_t present = file.size() > pixelOffset ? file.size() - pixelOffset : 0;
    // Half the declared rows are enough; the missing tail then reads as zero through
    // LittleEndianReader.
    if (present * 2 < declared)
        refuse("the file holds less than half of its pixel data; it is damaged");

    std::string palette;
    if (bits <= 8) {
        const std::uint32_t entries = 1u << bits;
        // A colour count of 0, or one not below 2^bits, means the full palette; otherwise only
        // that many entries are read and the rest stay zero (black).
        const std::uint32_t fromFile = coloursUsed >= 1 && coloursUsed < entries ? coloursUsed : entries;
        palette.assign(3 * static_cast<std::size_t>(entries), '\0');
        for (std::uint32_t i = 0; i < fromFile; ++i) {
            const std::uint64_t entry = paletteAt + 4 * static_cast<std::uint64_t>(i);
            // File entries are blue, green, red and a reserved byte, 4 bytes each; they are stored
            // here as red, green, blue.
            palette[3 * i] = static_cast<char>(in.Byte(entry + 2));
            palette[3 * i + 1] = static_cast<char>(in.Byte(entry + 1));
            palette[3 * i + 2] = static_cast<char>(in.Byte(entry));
        }
    }

    std::vector<std::uint8_t> buffer;
    buffer.reserve(5 + static_cast<std::size_t>(height * rowLength));
    // Five header bytes: width and height high byte first, then the bits per pixel; sides of at
    // most 32767 fit in two bytes.
    buffer.push_back(static_cast<std::uint8_t>(width / 256));
    buffer.push_back(static_cast<std::uint8_t>(width % 256));
    buffer.push_back(static_cast<std::uint8_t>(height / 256));
    buffer.push_back(static_cast<std::uint8_t>(height % 256));
    buffer.push_back(static_cast<std::uint8_t>(bits));
    for (std::int64_t row = 0; row < height; ++row) {
        const std::uint64_t rowAt = pixelOffset + static_cast<std::uint64_t>(row) * stride;
        if (bits == 24) {
            // rowLength is width * 3 here, so a step of 3 visits each pixel once, swapping its
            // blue-first order to red first.
            for (std::uint64_t pixel = 0; pixel < rowLength; pixel += 3) {
                buffer.push_back(in.Byte(rowAt + pixel + 2));
                buffer.push_back(in.Byte(rowAt + pixel + 1));
                buffer.push_back(in.Byte(rowAt + pixel));
            }
        } else {
            for (std::uint64_t i = 0; i < rowLength; ++i)
                buffer.push_back(in.Byte(rowAt + i));
        }
    }

    imgBuf = std::move(buffer);
    imgColor = std::move(palette);
    return true;
}

} // namespace pdf
