#include "windows/common/report/ReportPreview.h"

#include "windows/common/report/ReportPrinter.h"

#include <QPrintPreviewWidget>

ReportPreview::ReportPreview(QWidget* parent) : QPrintPreviewDialog(parent)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        paintReportOn(*target, content_);
    });
}

void ReportPreview::showReport(const ReportContent& content, const QObject* owner)
{
    content_ = content;
    owner_ = owner;
    setWindowTitle(content.caption);
    // The first show draws the page; a preview already open draws it again for the new report.
    if (!isVisible()) {
        openReadable();
    } else {
        if (auto* view = findChild<QPrintPreviewWidget*>())
            view->updatePreview();
        if (isMinimized())
            showNormal();
    }
    show();
    raise();
    activateWindow();
}

void ReportPreview::openReadable()
{
    // The main window's size, the page at its printed size: the report's 8-point data reads
    // as on paper.
    if (const QWidget* mainWindow = parentWidget())
        resize(mainWindow->size());
    if (auto* view = findChild<QPrintPreviewWidget*>())
        view->setZoomFactor(1.0);
}
