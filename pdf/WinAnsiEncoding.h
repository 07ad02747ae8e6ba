#pragma once

#include <string>
#include <string_view>

namespace pdf {

// UTF-8 text to the bytes of the Windows-1252 code page, which the document names as
// WinAnsiEncoding: U+0000-U+007F and U+00A0-U+00FF one to one, the 27 characters the code
// page puts at 0x80-0x9F, "?" for anything else and for each invalid byte.
std::string EncodeWinAnsi(std::string_view utf8);

} // namespace pdf
