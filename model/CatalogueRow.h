#pragma once

#include "core/Recordset.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

// A text as a query's bound value: an empty text compares equal to '', never as NULL.
inline QVariant boundText(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// The current row of a catalogue query, read column by column with the conversions the
// loader needs. A value that does not convert (a Null where a value is needed, a text
// that is not a number) raises CatalogueError naming the compressor, the row and the
// column. Numbers held as text are read in the user's notation.
class CatalogueRow
{
public:
    // compressor: how the error texts name the compressor; row: which table and row.
    CatalogueRow(const Recordset& rows, const QString& compressor, const QString& row)
        : rows_(rows), compressor_(compressor), row_(row)
    {
    }

    // How error texts name a compressor: by its catalogue key.
    static QString compressorName(const QString& refrigerant, const QString& serie, const QString& model);
    // How error texts name a row: "table tLimits, row "L-1" curve 2".
    static QString rowName(const QString& table, const QString& key, const QString& more = QString());

    QString text(const QString& column) const;
    QString textOrEmpty(const QString& column) const;
    double number(const QString& column) const;
    float single(const QString& column) const;
    std::int32_t integer(const QString& column) const;
    bool truth(const QString& column) const { return number(column) != 0.0; }
    // The value at 15 significant digits times the factors, in exact decimal arithmetic.
    double coefficient(const QString& column, std::initializer_list<double> factors = {}) const;

    [[noreturn]] void fail(const QString& column, const QString& problem) const;
    [[noreturn]] void fail(const QString& problem) const;

private:
    QVariant value(const QString& column) const;

    const Recordset& rows_;
    QString compressor_;
    QString row_;
};
