/*
 * Turns an export table into CSV bytes. Each field name goes through csvName and each value
 * through csvValue, chosen by its field's type. Parts are joined with Separator, every line ends
 * in LineEnd, and the whole text is encoded as UTF-8 at the end.
 */
#include "windows/common/export/CsvExportWriter.h"

#include "core/Numbers.h"
#include "windows/common/export/ExportTable.h"
#include "windows/common/export/SpreadsheetText.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString Separator = QStringLiteral(";");
const QString LineEnd = QStringLiteral("\r\n");

// Wraps the text in double quotes and doubles each inner quote, so a"b becomes "a""b".
QString quoted(QString text)
{
    text.replace('"', QStringLiteral("\"\""));
    return '"' + text + '"';
}

// A field name stands as it is; only one that would end its column or its line early is quoted.
QString csvName(const ExportField& field)
{
    const QString name = keptAsSpreadsheetText(field.name);
    // Separator, quote, CR and LF: a name such as a;b is written as "a;b", while Model stays bare.
    static const QString breaking = QStringLiteral(";\"\r\n");
    const bool breaks = std::any_of(name.cbegin(), name.cend(), [](QChar c) { return breaking.contains(c); });
    return breaks ? quoted(name) : name;
}

QString csvValue(const ExportField& field, const QVariant& value)
{
    // A null number leaves nothing between the separators. Every text value is quoted, a null one
    // included, which gives "".
    if (field.type == ExportField::Type::Double)
        return value.isNull() ? QString() : numberToText(value.toDouble());
    return quoted(keptAsSpreadsheetText(value.toString()));
}

} // namespace

QByteArray CsvExportWriter::write(const ExportTable& table)
{
    const std::vector<ExportField>& fields = table.fields();
    QStringList names;
    for (const ExportField& field : fields)
        names.append(csvName(field));
    QString text = names.join(Separator) + LineEnd;
    for (const QVariantList& record : table.records()) {
        QStringList values;
        for (size_t i = 0; i < fields.size(); ++i)
            values.append(csvValue(fields[i], record.at(static_cast<int>(i))));
        text += values.join(Separator) + LineEnd;
    }
    return text.toUtf8();
}
