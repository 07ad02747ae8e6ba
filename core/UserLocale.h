#pragma once

#include <QChar>
#include <QLocale>
#include <optional>

// The separators of the user's regional settings, as Qt reads them from the environment
// (LC_ALL, LC_NUMERIC, LANG): never from the C library's current locale, which a library
// or Qt itself may have set for the whole process.
QChar userDecimalSeparator();
QChar userThousandSeparator();

// Tests pin the separators so that number texts do not depend on the machine they run on:
// either the decimal separator alone ("," or "."; the thousands separator is then the other
// of the two) or those of a real locale.
void overrideUserDecimalSeparator(std::optional<QChar> separator);
void overrideUserLocale(std::optional<QLocale> locale);
