#pragma once

#include <QString>

// The number a text begins with, read with "." as the decimal point: an optional
// sign, digits, a fraction and an exponent, after leading blanks. A text that does not
// begin with a number gives 0 ("2.6 cm" -> 2.6, "x1" -> 0).
double leadingNumber(const QString& text);
