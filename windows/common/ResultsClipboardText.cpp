/*
 * Builds tab-separated clipboard text: a header of three fixed fields followed by each column's
 * text, then one CRLF-ended line for each selected, exported row whose compressor the lookup
 * finds.
 */
#include "windows/common/ResultsClipboardText.h"

#include "model/clsCompressor.h"

QString ResultsClipboardText::build(const std::vector<ListedColumn>& columns, const std::vector<ListedRow>& rows,
                                    const CompressorLookup& compressor)
{
    const QString tab = QStringLiteral("\t");
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = QStringLiteral("Refrigerant\tSerie\tModel");
    for (const ListedColumn& column : columns)
        text += tab + column.text;
    text += lineEnd;
    for (const ListedRow& row : rows) {
        if (!row.selected || !row.isExported())
            continue;
        const clsCompressor* found = compressor(row.key);
        // Rows whose key no longer resolves are left out, rather than written with empty identity
        // fields.
        if (!found)
            continue;
        text += found->Refrigerant() + tab + found->Serie() + tab + found->Model();
        for (const QString& cell : row.cells)
            text += tab + cell;
        text += lineEnd;
    }
    return text;
}
