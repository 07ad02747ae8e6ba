/*
 * Keeps an off-screen image that callers draw into through painter() and copy to a widget with
 * paintOn. reset recreates the image at device-pixel size. While the image is null, painter()
 * returns nullptr and paintOn draws nothing.
 */
#include "controls/PersistentImage.h"

#include <QFontMetrics>

void PersistentImage::reset(const QSize& pixels, const QColor& back, qreal devicePixelRatio)
{
    if (pixels.isEmpty() || devicePixelRatio <= 0) {
        image_ = QImage();
        return;
    }
    // Example: a 100 by 50 picture at ratio 1.5 gets a 150 by 75 image.
    image_ = QImage((QSizeF(pixels) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(back);
}

std::unique_ptr<QPainter> PersistentImage::painter()
{
    if (image_.isNull())
        return nullptr;
    auto result = std::make_unique<QPainter>(&image_);
    result->setRenderHint(QPainter::Antialiasing, false);
    result->setRenderHint(QPainter::TextAntialiasing, true);
    return result;
}

void PersistentImage::paintOn(QPainter& painter) const
{
    if (!image_.isNull())
        painter.drawImage(QPoint(0, 0), image_);
}

void PersistentImage::drawText(QPainter& painter, const QPoint& topLeft, const QString& text)
{
    // topLeft names the text's top, while drawText wants the baseline, one ascent lower.
    painter.drawText(topLeft.x(), topLeft.y() + QFontMetrics(painter.font()).ascent(), text);
}

void PersistentImage::drawLine(QPainter& painter, const QColor& color, const QPoint& from, const QPoint& to)
{
    if (from.x() != to.x() && from.y() != to.y()) {
        painter.setPen(QPen(color, 0));
        painter.drawLine(from, to);
        return;
    }
    // A QRect built from two points includes both, so (0,5) to (9,5) fills ten pixels; normalized
    // handles reversed ends.
    painter.fillRect(QRect(from, to).normalized(), color);
}

double textWidthTwips(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text) * 15.0;
}

double textHeightTwips(const QFont& font)
{
    return QFontMetrics(font).height() * 15.0;
}
