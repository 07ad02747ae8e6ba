#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

// The number semantics the program's calculations and texts rely on.

class NumberOverflow : public std::overflow_error
{
public:
    using std::overflow_error::overflow_error;
};

// Integer conversion rounds half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Out of range or not finite is an overflow.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);
std::uint8_t toByte(double value);

// Number to text as the user reads it: up to 15 significant digits, the user's
// decimal separator, no group separators, exponent form from 1E+15 and below 1E-04.
QString numberToText(double value);

// The same for a value converted between unit systems: rounded to 12 significant digits
// first, so that the conversion's error in the last places never shows (-10 °C is written
// 14 °F, not 13.9999999999999).
QString convertedNumberText(double value);

// Text to number with the user's decimal separator; nullopt when the text does not
// read as a number. A minus sign may be either of isMinusSign's.
std::optional<double> textToNumber(const QString& text);
bool readsAsNumber(const QString& text);

// "-" or the Unicode minus sign U+2212, which Qt and other programs write for negative numbers on
// Swedish, Finnish, Norwegian and Persian desktops, so a user pastes it. The program writes "-".
bool isMinusSign(QChar c);

// A number in C notation ("-1.5e-3": "." as the decimal point, no "+" sign, nothing around
// it), whatever the C library's locale: the nearest double, a signed zero when it is too
// small for one, nullopt when it is no such number or too large.
std::optional<double> readCNotation(std::string_view text);

// The display formats "#", "#0", "#,#", "#.0", "#0.0", "#0.00", ...: rounded half away
// from zero on the value's 15-digit decimal form, written with the user's decimal
// separator. "#" drops a lone leading zero (0.25 -> ".3", 0.3 -> ""), "#0" keeps it;
// "," before the point groups the whole part in thousands with the user's separator.
QString formatNumber(double value, const QString& format);

// The program's way of rounding to one or two decimals: format, then read back.
double roundThroughFormat(double value, const QString& format);
