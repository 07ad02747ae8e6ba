#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The numeric test of the value fields: the text reads as a number under the user's
// locale (optional sign, "-" or the Unicode minus, digits, the decimal separator, blanks
// around). A group separator counts only where it separates whole groups of three digits
// in the integer part, so "1,234.5" reads 1234.5 with the decimal point while "2,5" is no
// number there.
// The group separator is the locale's own (U+202F in French); the same test serves typed,
// pasted and stored texts and the cells of the results list.
std::optional<double> readFieldNumber(const QString& text);

// A number as a field holds it: numbers as they are, texts through readFieldNumber.
std::optional<double> fieldNumberOf(const QVariant& value);
