#include "core/UserLocale.h"

#include <QLocale>

namespace {
std::optional<QChar>& overridden()
{
    static std::optional<QChar> separator;
    return separator;
}
}

QChar userDecimalSeparator()
{
    if (overridden())
        return *overridden();
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.front();
}

void overrideUserDecimalSeparator(std::optional<QChar> separator)
{
    overridden() = separator;
}
