#pragma once

#include <string>
#include <string_view>

namespace pdf {

// ASCII base-85 as the ASCII85Decode filter reads it: five characters per group of four
// bytes, "z" for a full group of zero bytes, k + 1 characters for a last group of k bytes;
// no "<~", no line breaks and no "~>" (the caller adds the end marker).
std::string EncodeASCII85(std::string_view data);

} // namespace pdf
