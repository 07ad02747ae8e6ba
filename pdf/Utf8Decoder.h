#pragma once

#include <string_view>
#include <vector>

namespace pdf {

// What an invalid or cut-off UTF-8 byte decodes to; no character has this value.
inline constexpr char32_t InvalidUtf8 = 0xFFFFFFFF;

// The code points of a UTF-8 text; each byte that does not start a well-formed sequence
// (overlong, surrogate, beyond U+10FFFF, cut off) gives one InvalidUtf8.
std::vector<char32_t> DecodeUtf8(std::string_view text);

} // namespace pdf
