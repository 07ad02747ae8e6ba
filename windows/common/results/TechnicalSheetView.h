#pragma once

#include "windows/common/results/TechnicalSheet.h"

#include <QImage>
#include <QWidget>

#include <functional>

// The technical-data pane (picTecnic): keeps what it was last given and draws the sheet on
// every paint, laid out again when the pane changes size, so the sheet survives being
// covered, scrolled or resized.
class TechnicalSheetView : public QWidget
{
    Q_OBJECT

public:
    using Placeholders = std::function<QString(const QString&)>;

    explicit TechnicalSheetView(const QString& name, QWidget* parent = nullptr);

    // `photoPath` is where the photo was looked for (the photo may be null).
    void showSheet(const QString& title, const QString& lines, QImage photo, const QString& photoPath,
                   Placeholders fillPlaceholders);
    void clear();

    const TechnicalSheetModel& sheet() const { return sheet_; }
    const QImage& photo() const { return photo_; }
    const QString& photoPath() const { return photoPath_; }
    bool hasSheet() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    QString title_;
    QString lines_;
    QImage photo_;
    QString photoPath_;
    Placeholders fillPlaceholders_;
    TechnicalSheetModel sheet_;
    bool shown_ = false;
};
