#include "windows/common/report/ReportPrinter.h"

#include "core/DialogRunner.h"
#include "core/InstalledService.h"
#include "core/MessageSink.h"
#include "windows/common/report/ReportRenderer.h"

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
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    ReportRenderer::paint(painter, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()), content);
    return painter.end();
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
    if (paintReportOn(*printer, content))
        return true;
    const QString target = printer->outputFileName().isEmpty() ? printer->printerName() : printer->outputFileName();
    MsgBox(QStringLiteral("The report could not be printed on %1.").arg(target), MessageIcon::Exclamation);
    return false;
}
