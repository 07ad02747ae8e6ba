#pragma once

#include <string>

// Letter case of names (fonts, their look-up, file names) in ASCII alone. The C library's
// toupper and tolower follow the locale the process runs under: under a Turkish one the
// capital of "i" is not "I", and "Arial" would become "ARiAL".
namespace pdf {

std::string UpperCaseAscii(std::string text);
std::string LowerCaseAscii(std::string text);

} // namespace pdf
