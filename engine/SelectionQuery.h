#pragma once

#include <QString>
#include <QVariantList>

#include <cstdint>

// The catalogue query of a selection run: the SQL text with "?" placeholders and the
// values bound to them in order, so that no key value can change the statement.
struct SelectionQuery
{
    QString text;
    QVariantList values;
};

// Rows of tCompressors for one refrigerant and series, with or without inverter;
// market 0 adds no market condition, any other value keeps the rows whose every market
// bit is set in it; models is a ";"-separated list of model codes (empty items kept),
// where "*" alone and an empty text mean every model of the series.
SelectionQuery BuildSelectionSQL(const QString& Serie, const QString& Models, const QString& Refrigerant,
                                 bool inverter, std::uint8_t Market);
