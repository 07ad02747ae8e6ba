#include "controls/PersistentImage.h"

#include <QFontMetrics>

void PersistentImage::reset(const QSize& pixels, const QColor& back)
{
    if (pixels.isEmpty()) {
        image_ = QImage();
        return;
    }
    image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(1.0);
    image_.fill(back);
}

std::unique_ptr<QPainter> PersistentImage::painter()
{
    if (image_.isNull())
        return nullptr;
    auto result = std::make_unique<QPainter>(&image_);
    result->setRenderHint(QPainter::Antialiasing, false);
    result->setRenderHint(QPainter::TextAntialiasing, false);
    return result;
}

void PersistentImage::paintOn(QPainter& painter) const
{
    if (!image_.isNull())
        painter.drawImage(0, 0, image_);
}

QFont PersistentImage::aliasedFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PersistentImage::drawText(QPainter& painter, const QPoint& topLeft, const QString& text)
{
    painter.setFont(aliasedFont(painter.font()));
    painter.drawText(topLeft.x(), topLeft.y() + QFontMetrics(painter.font()).ascent(), text);
}

double textWidthTwips(const QFont& font, const QString& text)
{
    return QFontMetrics(PersistentImage::aliasedFont(font)).horizontalAdvance(text) * 15.0;
}

double textHeightTwips(const QFont& font)
{
    return QFontMetrics(PersistentImage::aliasedFont(font)).height() * 15.0;
}
