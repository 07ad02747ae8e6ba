/*
 * Builds the tables the exports write from a results list's rows, dropping any row that
 * isExported() refuses. results() gives three identity text fields plus one double per shown
 * column. polynomials() gives two records per found compressor, each with a type and ten
 * coefficients. Every record gets exactly one value per field, so the writers can index a record
 * by field number. declaredSize() widens a text field's size to its longest value.
 */
#include "windows/common/export/ExportTable.h"

#include "controls/FieldNumber.h"
#include "model/clsCompressor.h"

#include <algorithm>

namespace {

// Starting sizes of the text fields; declaredSize() raises them when a value is longer.
constexpr int IdentitySize = 10;
constexpr int TypeSize = 3;
constexpr int CoefficientCount = 10;

// A cell as the user reads it: blanks, a sign, digit grouping and the user's decimal separator.
QVariant cellValue(const QString& cell)
{
    // A cell that readFieldNumber cannot read becomes a null value, which the writers leave empty
    // or omit.
    const std::optional<double> number = readFieldNumber(cell);
    return number ? QVariant(*number) : QVariant();
}

QVariantList coefficientsRecord(const clsCompressor& compressor, const QString& type, const clsPolynomial& polynomial)
{
    QVariantList record{compressor.Refrigerant(), compressor.Serie(), compressor.Model(), type};
    // Coefficients are read from 1 to 10, in the order of the fields C1 to C10 that polynomials()
    // adds.
    for (int i = 1; i <= CoefficientCount; ++i)
        record.append(polynomial.c(i));
    return record;
}

} // namespace

void ExportTable::addField(const QString& name, ExportField::Type type, int definedSize)
{
    fields_.push_back({name, type, definedSize});
}

ExportTable ExportTable::results(const std::vector<ListedColumn>& columns, const std::vector<ListedRow>& rows)
{
    ExportTable table;
    for (const char* name : {"Refrigerant", "Serie", "Model"})
        table.addField(QString::fromLatin1(name), ExportField::Type::Text, IdentitySize);
    for (const ListedColumn& column : columns)
        table.addField(column.key, ExportField::Type::Double);
    for (const ListedRow& row : rows) {
        if (!row.isExported())
            continue;
        QVariantList record;
        // A row with fewer than three identity entries gets nulls for the missing ones, keeping
        // the record's width.
        for (int i = 0; i < 3; ++i)
            record.append(i < row.identity.size() ? QVariant(row.identity.at(i)) : QVariant());
        // Cells past the row's own count are null too, so each record holds 3 + columns.size()
        // values.
        for (size_t i = 0; i < columns.size(); ++i)
            record.append(i < static_cast<size_t>(row.cells.size()) ? cellValue(row.cells.at(static_cast<int>(i))) : QVariant());
        table.records_.push_back(record);
    }
    return table;
}

ExportTable ExportTable::polynomials(const std::vector<ListedRow>& rows, const CompressorLookup& compressor)
{
    ExportTable table;
    for (const char* name : {"Refrigerant", "Serie", "Model"})
        table.addField(QString::fromLatin1(name), ExportField::Type::Text, IdentitySize);
    table.addField(QStringLiteral("Type"), ExportField::Type::Text, TypeSize);
    for (int i = 1; i <= CoefficientCount; ++i)
        table.addField(QStringLiteral("C%1").arg(i), ExportField::Type::Double);
    for (const ListedRow& row : rows) {
        // The lookup is called only for exported rows. A row whose key finds no compressor adds no
        // record.
        const clsCompressor* found = row.isExported() ? compressor(row.key) : nullptr;
        if (!found)
            continue;
        // The Pta record comes first, then Q0; each holds 14 values: three identity texts, the
        // type and ten coefficients.
        table.records_.push_back(coefficientsRecord(*found, QStringLiteral("Pta"), found->polynomialPta()));
        table.records_.push_back(coefficientsRecord(*found, QStringLiteral("Q0"), found->PolynomialQ0()));
    }
    return table;
}

int ExportTable::declaredSize(int field) const
{
    // Starts from the defined size and measures each non-null value by its text. A 12-character
    // Model in a field defined as 10 raises the size to 12.
    int size = fields_.at(static_cast<size_t>(field)).definedSize;
    for (const QVariantList& record : records_) {
        const QVariant& value = record.at(field);
        if (!value.isNull())
            size = std::max(size, static_cast<int>(value.toString().size()));
    }
    return size;
}
