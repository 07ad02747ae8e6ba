/*
 * Packs each group of four bytes into one 32-bit number and writes it as five base-85 digits.
 */
#include "pdf/Ascii85.h"

#include <cstdint>

namespace pdf {

std::string EncodeASCII85(std::string_view data)
{
    std::string encoded;
    encoded.reserve(data.size() / 4 * 5 + 5);
    for (std::size_t at = 0; at < data.size(); at += 4) {
        const std::size_t count = data.size() - at < 4 ? data.size() - at : 4;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // A short last group is padded with zero bytes on the right, as if four bytes were
            // present.
            const std::uint32_t byte = i < count ? static_cast<unsigned char>(data[at + i]) : 0;
            value = (value << 8) | byte;
        }
        // Only full groups become "z"; a short group of zeros is written as digits.
        if (count == 4 && value == 0) {
            encoded += 'z';
            continue;
        }
        char digits[5];
        for (int i = 4; i >= 0; --i) {
            digits[i] = static_cast<char>('!' + value % 85);
            value /= 85;
        }
        // A last group of 2 bytes keeps 3 of its 5 digits.
        encoded.append(digits, count + 1);
    }
    return encoded;
}

} // namespace pdf
