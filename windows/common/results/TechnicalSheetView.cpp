/*
 * Widget that keeps the last title, lines, photo and placeholder callback, and lays the sheet out
 * again through TechnicalSheet::layout when it is shown or resized. Each paint draws the stored
 * model, turning twips back into pixels. The shown_ flag gates both layout and painting. clear()
 * empties the model and asks for a repaint, so the pane then shows only its background.
 */
#include "windows/common/results/TechnicalSheetView.h"

#include "controls/TwipsGeometry.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

const QColor RuleColor(0xC0, 0xC0, 0xC0);

// This is the inverse of the TwipsPerPixel scaling that the layout applies.
QPointF pixelsOf(const QPointF& twips)
{
    return twips / TwipsPerPixel;
}

void drawText(QPainter& painter, const SheetText& text)
{
    painter.setFont(text.font);
    const QPointF topLeft = pixelsOf(text.position);
    // The model holds top-left corners, but QPainter::drawText takes a baseline, so the font's
    // ascent is added.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(text.font).ascent()), text.text);
}

} // namespace

TechnicalSheetView::TechnicalSheetView(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    // A filled Base background makes a cleared pane blank instead of showing stale drawing.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setProperty("Tag", QString());
}

void TechnicalSheetView::showSheet(const QString& title, const QString& lines, QImage photo, const QString& photoPath,
                                   Placeholders fillPlaceholders)
{
    title_ = title;
    lines_ = lines;
    photo_ = std::move(photo);
    photoPath_ = photoPath;
    fillPlaceholders_ = std::move(fillPlaceholders);
    // The flag must be set before layOut, which does nothing while nothing is shown.
    shown_ = true;
    layOut();
}

void TechnicalSheetView::clear()
{
    title_.clear();
    lines_.clear();
    photo_ = QImage();
    fillPlaceholders_ = nullptr;
    sheet_ = TechnicalSheetModel();
    shown_ = false;
    update();
}

void TechnicalSheetView::layOut()
{
    // Resize events that arrive before any sheet is shown lay out nothing.
    if (!shown_)
        return;
    // A null photo gives an empty size, which makes the layout use the design photo size.
    const QSizeF photoSize = photo_.isNull() ? QSizeF() : QSizeF(photo_.size()) * TwipsPerPixel;
    sheet_ = TechnicalSheet::layout(title_, lines_, photoSize, QSizeF(size()) * TwipsPerPixel,
                                    QStringLiteral("Tahoma"), fillPlaceholders_);
    update();
}

void TechnicalSheetView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TechnicalSheetView::paintEvent(QPaintEvent*)
{
    if (!shown_)
        return;
    QPainter painter(this);
    if (!photo_.isNull())
        painter.drawImage(pixelsOf(sheet_.photo.topLeft()), photo_);
    // The rules are drawn in grey, then the pen turns black for all text.
    painter.setPen(RuleColor);
    painter.drawLine(QLineF(pixelsOf(sheet_.line1.p1()), pixelsOf(sheet_.line1.p2())));
    painter.drawLine(QLineF(pixelsOf(sheet_.line2.p1()), pixelsOf(sheet_.line2.p2())));
    painter.setPen(Qt::black);
    drawText(painter, sheet_.title);
    for (const SheetText& label : sheet_.labels)
        drawText(painter, label);
    for (const SheetText& value : sheet_.values)
        drawText(painter, value);
}
