/*
 * Matches one anchored pattern, compiled once for all calls, and converts its first group; no
 * match gives 0.
 */
#include "model/LeadingNumber.h"

#include <QRegularExpression>

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}
