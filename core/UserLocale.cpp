#include "core/UserLocale.h"

namespace {

struct Separators
{
    QChar decimal;
    QChar thousand;
};

std::optional<Separators>& overridden()
{
    static std::optional<Separators> separators;
    return separators;
}

// A locale that yields no separator falls back to "." and ",", never to nothing: an
// empty decimal separator would make every decimal point vanish from number texts.
Separators separatorsOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {point.isEmpty() ? QChar('.') : point.front(), group.isEmpty() ? QChar(',') : group.front()};
}

} // namespace

QChar userDecimalSeparator()
{
    return overridden() ? overridden()->decimal : separatorsOf(QLocale::system()).decimal;
}

QChar userThousandSeparator()
{
    return overridden() ? overridden()->thousand : separatorsOf(QLocale::system()).thousand;
}

void overrideUserDecimalSeparator(std::optional<QChar> separator)
{
    if (separator)
        overridden() = Separators{*separator, *separator == QChar(',') ? QChar('.') : QChar(',')};
    else
        overridden().reset();
}

void overrideUserLocale(std::optional<QLocale> locale)
{
    if (locale)
        overridden() = separatorsOf(*locale);
    else
        overridden().reset();
}
