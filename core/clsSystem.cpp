/*
 * Reads the user's number separators as one-character strings and uses the decimal one to rewrite
 * catalogue decimals.
 */
#include "core/clsSystem.h"

#include "core/UserLocale.h"

QString clsSystem::DecimalSeparator() const
{
    return QString(userDecimalSeparator());
}

QString clsSystem::ThousandSeparator() const
{
    return QString(userThousandSeparator());
}

QString ToLocalDecimal(const QString& text)
{
    return QString(text).replace(QLatin1Char('.'), clsSystem().DecimalSeparator());
}
