#pragma once

#include <string>
#include <string_view>

// How names and literal strings are written in PDF syntax.
namespace pdf {

// Whether the text can stand after a "/" as a PDF name as it is: not empty, printable
// ASCII without blanks and without the delimiters ( ) < > [ ] { } / % and the "#" escape.
bool IsValidPdfName(std::string_view name);

// A text as the inside of a PDF literal string: "\", "(" and ")" each get a backslash
// before them; every other byte is kept.
std::string EscapeLiteralString(std::string_view bytes);

} // namespace pdf
