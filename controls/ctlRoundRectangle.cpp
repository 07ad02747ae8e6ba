/*
 * Paints a rounded rectangle into the control's surface: an interior fill clipped to the rounded
 * outline, an optional gradient band along the top or left edge with a dividing line, and a
 * one-pixel border drawn last. Each setter stores its value, then goes through changed, which
 * emits designChanged with the property's key and repaints. Resize and show also repaint.
 * writeDesign and readDesign use the setters' keys plus caption, with colours stored as signed
 * 32-bit values.
 */
#include "controls/ctlRoundRectangle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr quint32 ControlBackColor = 0x8000000F;

QVariant storedColor(quint32 color)
{
    // The colour's bits read as a signed value, so a colour with the high bit set, like
    // ControlBackColor, is stored as a negative number.
    return QVariant::fromValue(static_cast<qint32>(color));
}

// A colour channel in the high byte of a 16-bit value, as gradient vertices carry it.
int channel16(int byte)
{
    // For example, 255 becomes 65280, which is 0xFF00.
    return byte * 256;
}

// The colour at step `at` of `steps` from the first colour to the second, in 16-bit
// channels: the first colour exactly at step 0, the second approached at the far end.
QColor between(const QColor& first, const QColor& second, int at, int steps)
{
    const auto mix = [&](int a, int b) {
        const qint64 from = channel16(a);
        const qint64 to = channel16(b);
        // The 64-bit product keeps (to - from) * at from overflowing on wide bands. For example,
        // mixing 0 to 255 at step 1 of 2 gives 65280 * 1 / 2 = 32640, and 32640 >> 8 = 127,
        // rounded down. Because the loops stop at steps - 1, the second colour itself is never
        // reached.
        return static_cast<int>((from + (to - from) * at / steps) >> 8);
    };
    return QColor(mix(first.red(), second.red()), mix(first.green(), second.green()),
                  mix(first.blue(), second.blue()));
}

} // namespace

ctlRoundRectangle::ctlRoundRectangle(const QString& name, QWidget* parent) : ControlBase(name, parent)
{
    Move(0, 0, 5115, 3240);
}

void ctlRoundRectangle::changed(const QString& entry)
{
    emit designChanged(entry);
    Repaint();
}

void ctlRoundRectangle::setGradient(bool gradient)
{
    gradient_ = gradient;
    changed(QStringLiteral("gradient"));
}

void ctlRoundRectangle::setGradientColorStart(quint32 color)
{
    gradientColorStart_ = color;
    changed(QStringLiteral("gradientcolorstart"));
}

void ctlRoundRectangle::setGradientColorStop(quint32 color)
{
    gradientColorStop_ = color;
    changed(QStringLiteral("gradientcolorstop"));
}

void ctlRoundRectangle::setGradientFillRect(qint32 mode)
{
    gradientFillRect_ = mode;
    changed(QStringLiteral("gradientfillrect"));
}

void ctlRoundRectangle::setCornerSize(qint32 size)
{
    cornerSize_ = size;
    changed(QStringLiteral("cornersize"));
}

void ctlRoundRectangle::setRectBorderColor(quint32 color)
{
    rectBorderColor_ = color;
    changed(QStringLiteral("rectbordercolor"));
}

void ctlRoundRectangle::setGradientSizeMode(qint32 mode)
{
    gradientSizeMode_ = mode;
    changed(QStringLiteral("gradientsizemode"));
}

void ctlRoundRectangle::setGradientSizeValue(qint16 value)
{
    // Negative sizes become 0. In percent mode (1), any value from 101 up is capped at 100, so 150
    // becomes 100. In other modes the value is kept as a pixel count. The cap uses the mode at the
    // time of the call, so changing the mode later does not re-clamp a stored value.
    if (value < 0)
        value = 0;
    if (gradientSizeMode_ == 1 && value >= 101)
        value = 100;
    gradientSizeValue_ = value;
    changed(QStringLiteral("gradientsizevalue"));
}

void ctlRoundRectangle::setRectInteriorColor(quint32 color)
{
    rectInteriorColor_ = color;
    changed(QStringLiteral("rectinteriorcolor"));
}

void ctlRoundRectangle::setGradientPosition(qint32 position)
{
    gradientPosition_ = position;
    changed(QStringLiteral("gradientposition"));
}

void ctlRoundRectangle::Repaint()
{
    PaintRoundRect();
}

void ctlRoundRectangle::PaintRoundRect()
{
    clearSurface(ControlBackColor);
    auto painter = surface().painter();
    if (!painter)
        return;
    const int w = width();
    const int h = height();
    // cornerSize is the corner's diameter, so 20 gives a radius of 10. A negative size gives
    // square corners.
    const qreal radius = std::max(cornerSize_, 0) / 2.0;

    QPainterPath region;
    // The clip outline runs one pixel past the right and bottom edges, so the fill reaches the
    // last column and row while the corners outside the rounding keep the background colour.
    region.addRoundedRect(QRectF(0, 0, w + 1, h + 1), radius, radius);
    painter->setClipPath(region);
    painter->fillRect(QRect(0, 0, w, h), color(rectInteriorColor_));
    if (gradient_) {
        // A percentage is always of the height, even for a band down the left side. For example,
        // 25 on a height of 200 gives a band 50 pixels deep.
        const int bandSize = gradientSizeMode_ == 1 ? toInt32(gradientSizeValue_ / 100.0 * h) : gradientSizeValue_;
        paintBand(*painter, bandSize);
    }
    // Clipping is still on while the band and its divider are painted, so both follow the rounded
    // corners. The border that follows is drawn unclipped.
    painter->setClipping(false);

    painter->setPen(QPen(color(rectBorderColor_), 1));
    painter->setBrush(Qt::NoBrush);
    // The w - 1 by h - 1 outline keeps a one-pixel pen on the control's last column and row.
    painter->drawRoundedRect(QRectF(0, 0, w - 1, h - 1), radius, radius);
}

void ctlRoundRectangle::paintBand(QPainter& painter, int bandSize)
{
    // Positions other than 0 (top) and 1 (left) get neither a band nor a divider.
    if (gradientPosition_ != 0 && gradientPosition_ != 1)
        return;
    const int w = width();
    const int h = height();
    // The band spans the rectangle from the top-left corner to the second vertex: (right, s)
    // along the top, (s, bottom) along the left side.
    const QRect band = gradientPosition_ == 0 ? QRect(0, 0, w, bandSize) : QRect(0, 0, bandSize, h);
    const QColor start = color(gradientColorStart_);
    const QColor stop = color(gradientColorStop_);
    // Each vertex keeps its colour at its own coordinate: the start colour at the top-left
    // corner, the stop colour at the second vertex. A mode other than horizontal (0) or
    // vertical (1) is refused by the gradient fill, so the band stays unfilled.
    if (!band.isEmpty() && gradientFillRect_ == 1) {
        // Each row takes one colour. In a band 4 rows high, rows sit at steps 0 to 3 of 4, so the
        // last row lies three quarters of the way to the stop colour.
        for (int y = 0; y < band.height(); ++y)
            painter.fillRect(QRect(0, y, band.width(), 1), between(start, stop, y, band.height()));
    } else if (!band.isEmpty() && gradientFillRect_ == 0) {
        // Each column takes one colour, stepping from left to right in the same way.
        for (int x = 0; x < band.width(); ++x)
            painter.fillRect(QRect(x, 0, 1, band.height()), between(start, stop, x, band.width()));
    }
    // The divider sits just past the band's last row or column. It is drawn whatever the fill
    // mode, and along the edge itself when bandSize is 0.
    painter.setPen(QPen(color(rectBorderColor_), 1));
    if (gradientPosition_ == 0)
        painter.drawLine(QPoint(0, bandSize), QPoint(w - 1, bandSize));
    else
        painter.drawLine(QPoint(bandSize, 0), QPoint(bandSize, h - 1));
}

void ctlRoundRectangle::resizeEvent(QResizeEvent* event)
{
    ControlBase::resizeEvent(event);
    // The surface is redrawn at the new size before Resize is emitted.
    Repaint();
    emit Resize();
}

void ctlRoundRectangle::showEvent(QShowEvent* event)
{
    ControlBase::showEvent(event);
    Repaint();
}

void ctlRoundRectangle::writeDesign(DesignStore& store) const
{
    store.write(QStringLiteral("caption"), caption_);
    store.write(QStringLiteral("gradient"), gradient_);
    store.write(QStringLiteral("gradientcolorstart"), storedColor(gradientColorStart_));
    store.write(QStringLiteral("gradientcolorstop"), storedColor(gradientColorStop_));
    store.write(QStringLiteral("gradientfillrect"), gradientFillRect_);
    store.write(QStringLiteral("cornersize"), cornerSize_);
    store.write(QStringLiteral("rectbordercolor"), storedColor(rectBorderColor_));
    store.write(QStringLiteral("gradientsizemode"), gradientSizeMode_);
    store.write(QStringLiteral("gradientsizevalue"), gradientSizeValue_);
    store.write(QStringLiteral("rectinteriorcolor"), storedColor(rectInteriorColor_));
    store.write(QStringLiteral("gradientposition"), gradientPosition_);
}

void ctlRoundRectangle::readDesign(const DesignStore& store)
{
    // Assigned as stored: no setter rules, no repaint.
    caption_ = store.readString(QStringLiteral("caption"), caption_);
    // Each read is given the field's current value as its second argument, its fallback when the
    // key is absent, so a missing key leaves that property unchanged.
    gradient_ = store.readBool(QStringLiteral("gradient"), gradient_);
    gradientColorStart_ = store.readColor(QStringLiteral("gradientcolorstart"), gradientColorStart_);
    gradientColorStop_ = store.readColor(QStringLiteral("gradientcolorstop"), gradientColorStop_);
    gradientFillRect_ = store.readInt32(QStringLiteral("gradientfillrect"), gradientFillRect_);
    cornerSize_ = store.readInt32(QStringLiteral("cornersize"), cornerSize_);
    rectBorderColor_ = store.readColor(QStringLiteral("rectbordercolor"), rectBorderColor_);
    gradientSizeMode_ = store.readInt32(QStringLiteral("gradientsizemode"), gradientSizeMode_);
    gradientSizeValue_ = store.readInt16(QStringLiteral("gradientsizevalue"), gradientSizeValue_);
    rectInteriorColor_ = store.readColor(QStringLiteral("rectinteriorcolor"), rectInteriorColor_);
    gradientPosition_ = store.readInt32(QStringLiteral("gradientposition"), gradientPosition_);
}
