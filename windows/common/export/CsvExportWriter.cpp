#include "windows/common/export/CsvExportWriter.h"

#include "core/Numbers.h"
#include "windows/common/export/ExportTable.h"
#include "windows/common/export/SpreadsheetText.h"

#include <QStringList>

namespace {

const QString Separator = QStringLiteral(";");
const QString LineEnd = QStringLiteral("\r\n");

QString quoted(QString text)
{
    text.replace('"', QStringLiteral("\"\""));
    return '"' + text + '"';
}

QString csvValue(const ExportField& field, const QVariant& value)
{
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
        names.append(quoted(keptAsSpreadsheetText(field.name)));
    QString text = names.join(Separator) + LineEnd;
    for (const QVariantList& record : table.records()) {
        QStringList values;
        for (size_t i = 0; i < fields.size(); ++i)
            values.append(csvValue(fields[i], record.at(static_cast<int>(i))));
        text += values.join(Separator) + LineEnd;
    }
    return text.toUtf8();
}
