#pragma once

#include "windows/common/report/ReportContent.h"

#include <QPointer>
#include <QPrintPreviewDialog>

// The report's preview window: modeless, showing one report at a time, which a later
// report replaces. It knows which window's report it shows.
class ReportPreview final : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit ReportPreview(QWidget* parent);

    void showReport(const ReportContent& content, const QObject* owner);
    const ReportContent& content() const { return content_; }
    const QObject* owner() const { return owner_; }

private:
    void openReadable();

    ReportContent content_;
    QPointer<const QObject> owner_;
};
