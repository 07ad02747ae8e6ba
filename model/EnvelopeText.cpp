/*
 * Parses a catalogue envelope text into points. Every parenthesis is stripped, items are split at
 * ";" and coordinates at ",", and each coordinate is passed through ToLocalDecimal before it is
 * read as a number.
 */
#include "model/EnvelopeText.h"

#include "core/Numbers.h"
#include "core/clsSystem.h"

#include <QStringList>

namespace {

double coordinate(const QString& part, const QString& item)
{
    const auto value = textToNumber(ToLocalDecimal(part));
    if (!value)
        throw EnvelopeTextError(QStringLiteral("the point \"%1\" has a part \"%2\" that is not a number")
                                    .arg(item, part)
                                    .toStdString());
    return *value;
}

} // namespace

QList<QPointF> readEnvelopeText(const QString& text)
{
    QString bare = text;
    bare.remove('(');
    bare.remove(')');
    QList<QPointF> points;
    if (bare.isEmpty())
        return points;
    for (const QString& item : bare.split(';')) {
        const QStringList parts = item.split(',');
        // Parts beyond the second are ignored, so "(1,2,3)" reads as the point (1,2).
        if (parts.size() < 2)
            throw EnvelopeTextError(QStringLiteral("the point \"%1\" has no second number").arg(item).toStdString());
        points.append(QPointF(coordinate(parts[0], item), coordinate(parts[1], item)));
    }
    return points;
}
