#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QWidget;
struct ReportContent;

// Where a report is printed. The program prints on the system's default printer; tests
// install a source that gives a printer writing a PDF file, or none.
class PrinterSource
{
public:
    virtual ~PrinterSource() = default;
    // nullptr when there is no default printer.
    virtual std::unique_ptr<QPrinter> defaultPrinter() = 0;
};

PrinterSource& printerSource();
// nullptr restores the program's own; the source installed before is handed back.
PrinterSource* installPrinterSource(PrinterSource* source);

// Prints one report page on the default printer, without a dialog. Without a default
// printer the print dialog asks for one (a cancel prints nothing). True when the page went
// to a printer (paintReportOn).
bool printReport(const ReportContent& content, QWidget* parent);

// Draws the report on a printer's first page. A printer that writes a file replaces it only
// by a whole document (FileReplacement): whatever fails, an old file of that name stays and no
// empty or partial one is left. False when the report did not print; the user is then told
// which printer or file and why.
bool paintReportOn(QPrinter& printer, const ReportContent& content);
