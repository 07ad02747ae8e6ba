#include "windows/common/export/ResultsClipboardText.h"

#include "controls/FieldNumber.h"
#include "model/clsCompressor.h"
#include "windows/common/export/SpreadsheetText.h"

#include <algorithm>

namespace {

const QString Tab = QStringLiteral("\t");
const QString LineEnd = QStringLiteral("\r\n");

// A tab or line break inside a text would shift the pasted columns or rows.
QString onOneCell(QString text)
{
    for (const QChar separator : {u'\t', u'\r', u'\n'})
        text.replace(separator, u' ');
    return text;
}

QString field(const QString& text)
{
    return keptAsSpreadsheetText(onOneCell(text));
}

// The list shows a result as a number or as "-" for none; both paste as they are shown.
QString resultCell(const QString& cell)
{
    const QString shown = onOneCell(cell);
    if (shown.trimmed() == QLatin1String("-") || readFieldNumber(shown))
        return shown;
    return keptAsSpreadsheetText(shown);
}

// The compressor of a row that is copied, else nullptr.
const clsCompressor* copiedCompressor(const ListedRow& row, const CompressorLookup& compressor)
{
    return row.selected && row.isExported() ? compressor(row.key) : nullptr;
}

} // namespace

QString ResultsClipboardText::build(const std::vector<ListedColumn>& columns, const std::vector<ListedRow>& rows,
                                    const CompressorLookup& compressor)
{
    QString text = QStringLiteral("Refrigerant\tSerie\tModel");
    for (const ListedColumn& column : columns)
        text += Tab + field(column.text);
    text += LineEnd;
    for (const ListedRow& row : rows) {
        const clsCompressor* found = copiedCompressor(row, compressor);
        if (!found)
            continue;
        text += field(found->Refrigerant()) + Tab + field(found->Serie()) + Tab + field(found->Model());
        for (const QString& cell : row.cells)
            text += Tab + resultCell(cell);
        text += LineEnd;
    }
    return text;
}

bool ResultsClipboardText::copiesAnyRow(const std::vector<ListedRow>& rows, const CompressorLookup& compressor)
{
    return std::any_of(rows.begin(), rows.end(), [&](const ListedRow& row) { return copiedCompressor(row, compressor) != nullptr; });
}
