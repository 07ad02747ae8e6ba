#pragma once

#include "windows/common/TechnicalSheet.h"

#include <QImage>
#include <QWidget>

// The technical-data pane (picTecnic): draws the sheet it was last given, photo included,
// on every paint, so the sheet survives being covered, scrolled or resized.
class TechnicalSheetView : public QWidget
{
    Q_OBJECT

public:
    explicit TechnicalSheetView(const QString& name, QWidget* parent = nullptr);

    void setSheet(TechnicalSheetModel sheet, QImage photo);
    void clear();

    const TechnicalSheetModel& sheet() const { return sheet_; }
    const QImage& photo() const { return photo_; }
    bool hasSheet() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TechnicalSheetModel sheet_;
    QImage photo_;
    bool shown_ = false;
};
