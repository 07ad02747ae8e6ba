#pragma once

#include <QChar>

#include <optional>

struct NumberSeparators
{
    QChar decimal;
    QChar thousand;

    bool operator==(const NumberSeparators&) const = default;
};

// The separators of the user's regional settings for numbers, as the system gives them for
// LC_NUMERIC (LC_ALL, then LC_NUMERIC, then LANG). They come from the C library's locale data,
// never from the locale the process runs under, which Qt or a library may have set; Qt's own
// data differ from the system's on some desktops ("٫" in place of the "." that the Arabic and
// Persian settings and keyboards use). The environment does not change while the program runs:
// they are read once.
QChar userDecimalSeparator();
QChar userThousandSeparator();

// What `LC_ALL=<localeName> locale decimal_point thousands_sep` prints, as one character each
// ("de_DE.UTF-8"; "" names the environment's locale). A locale the system lacks gives "." and ",".
// A locale without a thousands separator (C, POSIX, Bulgarian: it groups no digits) gets the one of
// "." and "," that is not its decimal separator, so that the grouped formats still group and a
// grouped number still reads; a locale without a decimal separator gets ".".
NumberSeparators numberSeparatorsOf(const char* localeName);

// Tests pin the separators so that number texts do not depend on the machine they run on:
// either the decimal separator alone ("," or "."; the thousands separator is then the other
// of the two) or both, as a real locale has them.
void overrideUserDecimalSeparator(std::optional<QChar> separator);
void overrideUserSeparators(std::optional<NumberSeparators> separators);
