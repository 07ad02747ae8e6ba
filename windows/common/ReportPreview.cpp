#include "windows/common/ReportPreview.h"

#include "windows/common/ReportPrinter.h"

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
    if (isVisible()) {
        if (auto* view = findChild<QPrintPreviewWidget*>())
            view->updatePreview();
        if (isMinimized())
            showNormal();
    }
    show();
    raise();
    activateWindow();
}
