/*
 * Changes only the letters a-z and A-Z, shifting each by a fixed offset; every other byte passes
 * through unchanged, UTF-8 sequences included.
 */
#include "pdf/AsciiCase.h"

namespace pdf {

std::string UpperCaseAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string LowerCaseAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace pdf
