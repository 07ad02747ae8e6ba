/*
 * Formats doubles with std::to_chars, which ignores the locale. The three functions differ only in
 * the format and precision handed on to charsOf.
 */
#include "tools/catalogue/NumberText.h"

#include <charconv>

namespace {

template <typename... Format>
std::string charsOf(double value, Format... format)
{
    char buffer[512]; // room for any double in fixed notation
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format...).ptr);
}

} // namespace

std::string numberText(double value)
{
    return charsOf(value, std::chars_format::fixed);
}

std::string fixedText(double value, int decimals)
{
    return charsOf(value, std::chars_format::fixed, decimals);
}

std::string significantText(double value, int digits)
{
    return charsOf(value, std::chars_format::general, digits);
}
