/*
 * Turns UTF-8 text into Windows-1252 bytes: DecodeUtf8 yields code points, encodeOne maps each to
 * exactly one byte, and EncodeWinAnsi appends them in order.
 */
#include "pdf/WinAnsiEncoding.h"

#include "pdf/Utf8Decoder.h"

#include <array>

namespace pdf {
namespace {

// The characters at 0x80-0x9F; 0 where the code page has none.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char encodeOne(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    // Searches the 0x80-0x9F table, where the index gives the byte: U+20AC sits at index 0 and
    // becomes 0x80.
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] != 0 && HighControlRange[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    // InvalidUtf8 and every code point outside the code page end here.
    return '?';
}

} // namespace

std::string EncodeWinAnsi(std::string_view utf8)
{
    std::string bytes;
    for (const char32_t codePoint : DecodeUtf8(utf8))
        bytes += encodeOne(codePoint);
    return bytes;
}

} // namespace pdf
