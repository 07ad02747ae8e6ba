/*
 * Decodes UTF-8 into code points, writing one InvalidUtf8 marker for each byte that does not start
 * a well-formed sequence.
 */
#include "pdf/Utf8Decoder.h"

namespace pdf {
namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> codePoints;
    // There are never more code points than bytes.
    codePoints.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // length stays 0 for a stray continuation byte or for a lead of 0xF8 and up, which marks
        // that byte invalid.
        std::size_t length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        }

        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            wellFormed = isContinuation(byte);
            value = (value << 6) | (byte & 0x3F);
        }
        // Rejects overlong forms through minimum (C0 80 decodes to 0, below 0x80), values past
        // 0x10FFFF and UTF-16 surrogates.
        wellFormed = wellFormed && value >= minimum && value <= 0x10FFFF
                     && !(value >= 0xD800 && value <= 0xDFFF);

        if (wellFormed) {
            codePoints.push_back(value);
            i += length;
        } else {
            codePoints.push_back(InvalidUtf8);
            // Only the bad lead byte is skipped, so the bytes after a truncated sequence are
            // decoded afresh.
            ++i;
        }
    }
    return codePoints;
}

} // namespace pdf
