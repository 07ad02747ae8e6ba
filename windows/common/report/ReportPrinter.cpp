#include "windows/common/report/ReportPrinter.h"

#include "core/DialogRunner.h"
#include "core/InstalledService.h"
#include "core/MessageSink.h"
#include "windows/common/export/FileReplacement.h"
#include "windows/common/export/WriteFailureReason.h"
#include "windows/common/report/ReportPlacement.h"
#include "windows/common/report/ReportRenderer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

class SystemPrinterSource final : public PrinterSource
{
public:
    std::unique_ptr<QPrinter> defaultPrinter() override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
};

// The report's place on the paper in the painter's device pixels: a printer's painter starts
// at the corner of the page's paint rectangle, not at the paper's.
QRectF reportArea(const QPrinter& printer)
{
    const QPageLayout page = printer.pageLayout();
    const double pixelsPerPoint = printer.resolution() / 72.0;
    const QRectF placed = reportPlacement(page);
    return QRectF(placed.topLeft() * pixelsPerPoint, placed.size() * pixelsPerPoint)
        .translated(-page.paintRectPixels(printer.resolution()).topLeft());
}

bool paint(QPrinter& printer, const ReportContent& content)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    ReportRenderer::paint(painter, reportArea(printer), content);
    return painter.end();
}

// Qt's PDF engine reports no write error: a document that reached the disk whole begins with
// its header and ends with its end-of-file marker.
bool isWholePdf(const FileReplacement& file)
{
    const qint64 size = file.size();
    const qint64 tailSize = qMin<qint64>(size, 16);
    return file.read(0, 5) == "%PDF-" && file.read(size - tailSize, tailSize).trimmed().endsWith("%%EOF");
}

void tellNotPrinted(const QString& target, const QString& reason)
{
    MsgBox(WriteFailureReason::message(QStringLiteral("frmselection.print.failed"), target, reason), MessageIcon::Exclamation);
}

// The printer's file is replaced only by a whole document: the engine writes a temporary
// file beside it, which it opens through the program's own descriptor, never by its name in
// the folder, which another user may swap for a link while the engine works.
bool paintIntoFile(QPrinter& printer, const ReportContent& content)
{
    const QString target = printer.outputFileName();
    FileReplacement file(target);
    if (!file.failed()) {
        printer.setOutputFileName(file.descriptorPath());
        const bool painted = paint(printer, content);
        printer.setOutputFileName(target);
        if (!painted || !isWholePdf(file))
            file.failAsIncomplete();
        if (file.commit())
            return true;
    }
    tellNotPrinted(target, file.failure());
    return false;
}

} // namespace

PrinterSource& printerSource()
{
    static SystemPrinterSource systemSource;
    return installedServiceOr<PrinterSource>(systemSource);
}

PrinterSource* installPrinterSource(PrinterSource* source)
{
    return installService(source);
}

bool paintReportOn(QPrinter& printer, const ReportContent& content)
{
    if (!printer.outputFileName().isEmpty())
        return paintIntoFile(printer, content);
    if (paint(printer, content))
        return true;
    tellNotPrinted(printer.printerName(), QString());
    return false;
}

bool printReport(const ReportContent& content, QWidget* parent)
{
    std::unique_ptr<QPrinter> printer = printerSource().defaultPrinter();
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get(), parent);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        if (runModal(dialog) != QDialog::Accepted)
            return false;
    }
    return paintReportOn(*printer, content);
}
