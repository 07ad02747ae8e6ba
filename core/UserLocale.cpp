#include "core/UserLocale.h"

#include <QLocale>

namespace {
std::optional<QChar>& overridden()
{
    static std::optional<QChar> separator;
    return separator;
}
}

// A locale that yields no separator falls back to "." and ",", never to nothing: an
// empty decimal separator would make every decimal point vanish from number texts.
QChar userDecimalSeparator()
{
    if (overridden())
        return *overridden();
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.front();
}

QChar userThousandSeparator()
{
    if (overridden())
        return *overridden() == QChar(',') ? QChar('.') : QChar(',');
    const QString group = QLocale::system().groupSeparator();
    return group.isEmpty() ? QChar(',') : group.front();
}

void overrideUserDecimalSeparator(std::optional<QChar> separator)
{
    overridden() = separator;
}
