#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <stdexcept>

class EnvelopeTextError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// The points of an envelope curve as the catalogue writes them: "(-10,30);(-10,55);(12.5,60)",
// x the evaporating and y the condensing dew temperature, "." as the decimal point
// whatever the user's locale, blanks around numbers allowed. An empty text has no
// points; an item without two numbers (also the empty item after a trailing ";")
// raises EnvelopeTextError.
QList<QPointF> readEnvelopeText(const QString& text);
