#pragma once

#include <QByteArray>

class ExportTable;

// An export table as ";"-separated text: a header line of the field names, one line per
// record; names and text quoted (an inner quote doubled), numbers in the general form with
// the user's decimal separator, null numbers empty; CR LF after every line; UTF-8. A table
// without records gives the header line alone.
// A field name or text value that a spreadsheet would take for a formula is kept as text
// (SpreadsheetText).
class CsvExportWriter
{
public:
    static QByteArray write(const ExportTable& table);
};
