#pragma once

#include <QByteArray>

class ExportTable;

// An export table as ";"-separated text: a header line of the field names, one line per
// record; text quoted (an inner quote doubled), numbers in the general form with the user's
// decimal separator, null numbers empty; CR LF after every line; UTF-8. A table without
// records gives no text at all, not even the header.
class CsvExportWriter
{
public:
    static QByteArray write(const ExportTable& table);
};
