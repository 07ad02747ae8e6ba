#include "core/TextNumbers.h"

#include "core/UserLocale.h"

#include <QRegularExpression>

QString withUserDecimalSeparator(const QString& text)
{
    const QChar separator = userDecimalSeparator();
    if (separator == QLatin1Char('.'))
        return text;
    // Digits, the point, digits and an optional exponent; neither a word nor another point
    // joined to it on either side (a full stop after it ends a sentence).
    static const QRegularExpression number(QStringLiteral(R"((?<![\w.])(\d+)\.(\d+(?:[eE][-+]?\d+)?)(?!\w|\.\w))"));
    QString shown = text;
    return shown.replace(number, QStringLiteral("\\1") + separator + QStringLiteral("\\2"));
}
