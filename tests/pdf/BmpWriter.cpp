/*
 * Builds bitmap file bytes from a BmpSpec: a 14-byte file header, an info header of the declared
 * size, the palette, then packed pixel rows, with switches for odd layouts. Little-endian helpers
 * write each header field. packedRow turns one picture row into its padded stored form, and
 * MakeBmp lays out headers and palette, appends rows in stored order and cuts the tail.
 */
#include "tests/pdf/BmpWriter.h"

#include <algorithm>

namespace {

// Stores the value low byte first; put32 is two put16 calls, low half first.
void put16(std::string& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    put16(bytes, at, value & 0xFFFF);
    put16(bytes, at + 2, value >> 16);
}

std::string packedRow(const BmpSpec& bitmap, int pictureRow)
{
    // Each stored row is padded to a multiple of 4 bytes. Width 3 at 24 bits is 72 bits, and (72 +
    // 31) / 32 * 4 = 12 bytes, 9 of them pixels.
    const std::size_t stride = (static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.bits) + 31) / 32 * 4;
    std::string row(stride, '\0');
    for (int x = 0; x < bitmap.width; ++x) {
        const std::size_t index = static_cast<std::size_t>(pictureRow) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x);
        // Pixels beyond the given list read as 0, so a short pixel list still fills the row.
        const std::uint32_t value = index < bitmap.pixels.size() ? bitmap.pixels[index] : 0;
        if (bitmap.bits == 24) {
            row[3 * static_cast<std::size_t>(x)] = static_cast<char>(value & 0xFF);             // blue
            row[3 * static_cast<std::size_t>(x) + 1] = static_cast<char>((value >> 8) & 0xFF);  // green
            row[3 * static_cast<std::size_t>(x) + 2] = static_cast<char>((value >> 16) & 0xFF); // red
        } else if (bitmap.bits <= 8) {
            // Depths up to 8 pack pixels from the most significant bit. At 4 bits, pixel 1 starts
            // at bit 4 with shift 8 - 4 - 4 = 0, the low nibble of byte 0. Depths other than 24
            // and 1 to 8 leave the row zero.
            const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitmap.bits);
            const int shift = 8 - bitmap.bits - static_cast<int>(bit % 8);
            row[bit / 8] = static_cast<char>(static_cast<unsigned char>(row[bit / 8]) | ((value << shift) & 0xFF));
        }
    }
    return row;
}

} // namespace

std::string MakeBmp(const BmpSpec& given)
{
    BmpSpec bitmap = given;
    // A palette given without coloursUsed is padded with black to 2^bits entries, e.g. 256 at 8
    // bits. With coloursUsed set it stays as given.
    if (bitmap.bits >= 1 && bitmap.bits <= 8 && bitmap.coloursUsed == 0 && !bitmap.palette.empty())
        bitmap.palette.resize(std::size_t{1} << bitmap.bits, 0);
    const std::size_t paletteAt = 14 + bitmap.infoHeaderSize;
    const std::size_t pixelOffset =
        bitmap.pixelOffset >= 0 ? static_cast<std::size_t>(bitmap.pixelOffset) : paletteAt + 4 * bitmap.palette.size();
    std::string bytes(std::max(pixelOffset, paletteAt + 4 * bitmap.palette.size()), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 10, static_cast<std::uint32_t>(pixelOffset));
    if (bitmap.infoHeaderSize >= 4)
        put32(bytes, 14, bitmap.infoHeaderSize);
    if (bitmap.infoHeaderSize >= 40) {
        put32(bytes, 18, static_cast<std::uint32_t>(bitmap.width));
        // topDown stores a negative height, which marks rows stored top row first.
        put32(bytes, 22, static_cast<std::uint32_t>(bitmap.topDown ? -bitmap.height : bitmap.height));
        put16(bytes, 26, 1);
        put16(bytes, 28, static_cast<std::uint32_t>(bitmap.bits));
        put32(bytes, 30, bitmap.compression);
        put32(bytes, 46, bitmap.coloursUsed);
    } else {
        // The old 12-byte core header: 16-bit width and height.
        put16(bytes, 18, static_cast<std::uint32_t>(bitmap.width));
        put16(bytes, 20, static_cast<std::uint32_t>(bitmap.height));
        put16(bytes, 22, 1);
        put16(bytes, 24, static_cast<std::uint32_t>(bitmap.bits));
    }
    for (std::size_t i = 0; i < bitmap.palette.size(); ++i)
        put32(bytes, paletteAt + 4 * i, bitmap.palette[i]);   // blue, green, red, 0
    // Bottom-up files store the last picture row first. omitPixels skips all rows while the header
    // still declares the full size.
    for (int row = 0; !bitmap.omitPixels && row < bitmap.height; ++row)
        bytes += packedRow(bitmap, bitmap.topDown ? row : bitmap.height - 1 - row);
    // cutBytes trims the end and is capped at the file size, so a large count leaves an empty
    // string.
    bytes.resize(bytes.size() - std::min(bitmap.cutBytes, bytes.size()));
    return bytes;
}
