#pragma once

class QObject;
class QWidget;
class ReportPreview;
struct ReportContent;

// The program's one selection report preview. A preview from any selection window shows
// in the same preview window, replacing what it showed.
namespace Report {

// Shows the report in the preview window, made the first time as a child of `mainWindow`;
// `owner` is the window whose report it is.
void preview(const ReportContent& content, const QObject* owner, QWidget* mainWindow);

// A closing window closes the preview only when it shows that window's report.
void unload(const QObject* owner);

// The open preview window, else nullptr.
ReportPreview* previewWindow();

} // namespace Report
