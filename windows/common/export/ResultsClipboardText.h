#pragma once

#include "windows/common/export/ExportTable.h"

#include <QString>

#include <vector>

// The copy of the selected results: a header line ("Refrigerant", "Serie", "Model" and each
// result column's caption), then per selected exported row whose compressor is found its
// refrigerant, series and model and its cells as shown; TAB between fields, CR LF after
// every line. A tab or line break inside a text is copied as a space. A text a spreadsheet
// would take for a formula is kept as text (SpreadsheetText); cells showing a number, or "-"
// for none, are copied as shown.
class ResultsClipboardText
{
public:
    static QString build(const std::vector<ListedColumn>& columns, const std::vector<ListedRow>& rows,
                         const CompressorLookup& compressor);

    // Whether a row would be copied: a copy of the header alone is no copy.
    static bool copiesAnyRow(const std::vector<ListedRow>& rows, const CompressorLookup& compressor);
};
