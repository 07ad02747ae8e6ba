/*
 * Reads named columns of the current recordset row as text and numbers, turning each value that
 * cannot be used into a CatalogueError. Every reader except textOrEmpty goes through value, which
 * rejects Null. number is the base of single, integer, truth and coefficient, and their range
 * failures go to fail, which throws with the compressor and row named.
 */
#include "model/CatalogueRow.h"

#include "core/Numbers.h"
#include "model/CatalogueError.h"
#include "model/DecimalProduct.h"
#include "model/NullToDefault.h"

#include <cmath>
#include <limits>

QString CatalogueRow::compressorName(const QString& refrigerant, const QString& serie, const QString& model)
{
    return QStringLiteral("\"%1\" / \"%2\" / \"%3\"").arg(refrigerant, serie, model);
}

QString CatalogueRow::rowName(const QString& table, const QString& key, const QString& more)
{
    return QStringLiteral("table %1, row \"%2\"%3").arg(table, key, more.isEmpty() ? QString() : ' ' + more);
}

QVariant CatalogueRow::value(const QString& column) const
{
    const QVariant v = rows_.value(column);
    if (v.isNull())
        fail(column, QStringLiteral("the value is missing (Null)"));
    return v;
}

QString CatalogueRow::text(const QString& column) const
{
    return NullToDefault(value(column), QString());
}

QString CatalogueRow::textOrEmpty(const QString& column) const
{
    // Unlike text, a Null here reads as an empty text instead of raising.
    return NullToDefault(rows_.value(column), QString());
}

double CatalogueRow::number(const QString& column) const
{
    const QVariant v = value(column);
    // Values the database holds as numbers convert directly; only text goes through the notation
    // parser.
    if (v.typeId() != QMetaType::QString)
        return v.toDouble();
    const auto parsed = textToNumber(v.toString());
    if (!parsed)
        fail(column, QStringLiteral("\"%1\" is not a number").arg(v.toString()));
    return *parsed;
}

float CatalogueRow::single(const QString& column) const
{
    const double v = number(column);
    // The magnitude is checked before narrowing, because a double beyond float range has no float
    // to become.
    if (std::abs(v) > std::numeric_limits<float>::max())
        fail(column, QStringLiteral("%1 is beyond single precision").arg(numberToText(v)));
    return static_cast<float>(v);
}

std::int32_t CatalogueRow::integer(const QString& column) const
{
    const double v = number(column);
    try {
        // Only NumberOverflow is turned into a CatalogueError here; fail never returns, so the
        // catch cannot fall through without a value.
        return toInt32(v);
    } catch (const NumberOverflow&) {
        fail(column, QStringLiteral("%1 is not a 32-bit whole number").arg(numberToText(v)));
    }
}

double CatalogueRow::coefficient(const QString& column, std::initializer_list<double> factors) const
{
    const double v = number(column);
    try {
        return decimalProduct(v, factors);
    } catch (const NumberOverflow&) {
        fail(column, QStringLiteral("%1 scaled overflows").arg(numberToText(v)));
    }
}

void CatalogueRow::fail(const QString& column, const QString& problem) const
{
    // Gives, for example, "column fC3: the value is missing (Null)" as the problem part of the
    // message.
    fail(QStringLiteral("column %1: %2").arg(column, problem));
}

void CatalogueRow::fail(const QString& problem) const
{
    throw CatalogueError(compressor_, row_, problem);
}
