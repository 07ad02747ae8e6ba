#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pdf {

// Reads an uncompressed Windows bitmap of 1, 4, 8 or 24 bits per pixel into the pixel
// buffer (W and H as big-endian 16-bit values, the bits, then H rows of ceil(W * bits / 8)
// bytes, bottom row first, 24-bit pixels as red, green, blue) and the palette (red, green,
// blue per entry, 2^bits entries; empty for 24 bits).
//
// False, outputs untouched, when there is no such file or it does not start with "BM".
// A file it will not read as a picture throws PdfFormatError naming the file and the
// reason; a file that cannot be read throws PdfIoError. The outputs change only on success.
// Bytes missing at the end of the file read as zero, but a file holding less than half of
// its declared pixel data is refused as damaged.
bool ReadBitmapFile(const std::string& fileName, std::vector<std::uint8_t>& imgBuf, std::string& imgColor);

} // namespace pdf
