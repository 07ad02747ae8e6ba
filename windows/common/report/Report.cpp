/*
 * Holds the program's single report preview in a function-local QPointer, made on first use and
 * reused afterwards. Because the dialog deletes itself on close, the pointer then reads null, and
 * the next preview builds a new one.
 */
#include "windows/common/report/Report.h"

#include "windows/common/report/ReportPreview.h"

namespace {

QPointer<ReportPreview>& openPreview()
{
    static QPointer<ReportPreview> preview;
    return preview;
}

} // namespace

void Report::preview(const ReportContent& content, const QObject* owner, QWidget* mainWindow)
{
    QPointer<ReportPreview>& preview = openPreview();
    if (!preview)
        preview = new ReportPreview(mainWindow);
    preview->showReport(content, owner);
}

void Report::unload(const QObject* owner)
{
    ReportPreview* preview = openPreview();
    // A window that does not own the shown report leaves the preview open.
    if (preview && preview->owner() == owner)
        preview->close();
}

ReportPreview* Report::previewWindow()
{
    return openPreview();
}
