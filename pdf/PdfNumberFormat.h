#pragma once

#include <cstdint>
#include <string>

// Numbers as the PDF file holds them. No printf or iostreams: they follow the process
// locale, and a "," as decimal separator would break the file.
namespace pdf {

// Plain decimal digits, a "-" when negative.
std::string IntegerText(std::int64_t value);

// The value taken to 7 (float) or 15 (double) significant decimal digits, then rounded
// half to even at `decimals` decimals; no trailing zeros, no trailing ".", no exponent,
// never "-0". A value that is not finite throws PdfOverflowError.
std::string FormatNumber(float value, int decimals);
std::string FormatNumber(double value, int decimals);

} // namespace pdf
