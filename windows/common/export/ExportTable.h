#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class clsCompressor;

// A row of a selection window's results list as the exports and the copy read it.
struct ListedRow
{
    QString key;
    QStringList identity; // refrigerant, series and model; none for a group row
    QString icon;         // the status icon's key
    QStringList cells;
    bool selected = false;

    // Group rows and compressors shown red are never exported or copied.
    bool isExported() const { return !identity.isEmpty() && icon != QLatin1String("ledred"); }
};

// A result column of the list: its key and its caption as shown.
struct ListedColumn
{
    QString key;
    QString text;
};

using CompressorLookup = std::function<const clsCompressor*(const QString& key)>;

// The table an export writes: typed fields, then records whose values are either null or
// of their field's type.
struct ExportField
{
    enum class Type { Text, Double };

    QString name;
    Type type = Type::Text;
    int definedSize = 0; // characters of a text field
};

class ExportTable
{
public:
    // Refrigerant, series and model of each exported row, then a double per result column
    // holding the cell's number as the user reads it (null when the cell holds none).
    static ExportTable results(const std::vector<ListedColumn>& columns, const std::vector<ListedRow>& rows);

    // Per exported row whose compressor is found, its "Pta" and "Q0" polynomials.
    static ExportTable polynomials(const std::vector<ListedRow>& rows, const CompressorLookup& compressor);

    const std::vector<ExportField>& fields() const { return fields_; }
    const std::vector<QVariantList>& records() const { return records_; }

    // A text field's declared size: its defined size, or the longest value when longer.
    int declaredSize(int field) const;

private:
    void addField(const QString& name, ExportField::Type type, int definedSize = 0);

    std::vector<ExportField> fields_;
    std::vector<QVariantList> records_;
};
