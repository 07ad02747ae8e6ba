#pragma once

#include <string>
#include <string_view>

namespace pdf {

// UTF-8 text to PDFDocEncoding, the encoding of the document-information strings:
// U+0000-U+007F and U+00A0-U+00FF one to one (so ASCII and accented letters keep their
// Windows-1252 bytes), the typographic characters PDFDocEncoding places at 0x18-0x1F and
// 0x80-0xA0 (dashes, quotes, the euro ...), "?" for anything else and for each invalid byte.
std::string EncodePdfDoc(std::string_view utf8);

} // namespace pdf
