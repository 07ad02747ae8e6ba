#pragma once

#include <string>

// Numbers as the generated catalogue and its reports write them: "." as the decimal point
// whatever the C library's locale, since the texts become SQL and catalogue data.

// The shortest text that reads back to the same value, without an exponent.
std::string numberText(double value);

// The value with the given number of decimals, as printf's "%.*f".
std::string fixedText(double value, int decimals);

// The value with the given number of significant digits, as printf's "%.*g".
std::string significantText(double value, int digits);
