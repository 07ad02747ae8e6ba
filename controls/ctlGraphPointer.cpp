#include "controls/ctlGraph.h"

#include "controls/KeyCodes.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// The pointer display: a label naming the curve under the pointer with the pointer's
// coordinates, and two lines dropping to the pointer. It is painted over the picture,
// never into it, so the picture and its copies never show it.

namespace {

constexpr quint32 OperatingPointColor = 0xFF0000;
constexpr quint32 PointerLineColor = 0xFF8080;

// A pixel as the colour value the limits are given in, or nothing on a transparent pixel.
std::optional<std::int32_t> colorValue(const QImage& image, const QPoint& pixel)
{
    if (!image.valid(pixel))
        return std::nullopt;
    const QColor colour = image.pixelColor(pixel);
    if (colour.alpha() != 255)
        return std::nullopt;
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// "#0.00" with a "." whatever the user's decimal separator.
QString coordinate(float value)
{
    return formatNumber(value, QStringLiteral("#0.00")).replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace

QString ctlGraph::curveUnder(const QPoint& pixel) const
{
    const auto found = colorValue(curves_.image(), pixel);
    if (!found)
        return QString();
    if (*found == static_cast<std::int32_t>(OperatingPointColor))
        return QStringLiteral("Point Ted/Tcd:");
    if (!limits_)
        return QString();
    for (const clsLimit* limit : *limits_) {
        // A limit that is not drawn cannot be under the pointer.
        if (limit->Visible() && limit->Color() == *found)
            return limit->Description() + QLatin1Char(':');
    }
    return QString();
}

void ctlGraph::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = scale_.fromPixels(event->position(), size());
    const float x = static_cast<float>(at.x());
    const float y = static_cast<float>(at.y());
    timer_->start();
    pointer_ = QPointF(x, y);

    lblXY_->setText(curveUnder(event->position().toPoint()) + QStringLiteral(" (") + coordinate(x)
                    + QLatin1Char(',') + coordinate(y) + QLatin1Char(')'));
    lblXY_->adjustSize();
    placePointerLabel(x, y);
    if (lblXY_->isHidden())
        lblXY_->show();
    update();
    emit MouseMove(KeyCodes::mouseButtons(event->buttons()), KeyCodes::shiftMask(event->modifiers()), x, y);
}

void ctlGraph::placePointerLabel(float x, float y)
{
    const double width = scale_.widthOfPixels(lblXY_->width(), size());
    const double height = scale_.heightOfPixels(lblXY_->height(), size());
    // The label stays right of the pointer unless it would pass the right edge (the right
    // corner plus the margin).
    const double rightEdge = static_cast<double>(scale_.left) + scale_.width;
    const double left = rightEdge < x + width ? x - width - 1 : x + 1;
    const double top = y + halfOf(height);
    lblXY_->move(scale_.toPixels(size()).map(QPointF(left, top)).toPoint());
}

void ctlGraph::paintEvent(QPaintEvent* event)
{
    ControlBase::paintEvent(event);
    if (lblXY_->isHidden())
        return;
    QPainter painter(this);
    painter.setTransform(scale_.toPixels(size()));
    QPen pen(color(PointerLineColor), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(pointer_.x(), toInt32(scale_.height)), pointer_);
    painter.drawLine(QPointF(toInt32(scale_.left), pointer_.y()), pointer_);
}

void ctlGraph::leaveEvent(QEvent* event)
{
    hidePointerDisplay();
    ControlBase::leaveEvent(event);
}

void ctlGraph::checkPointerStillOver()
{
    QWidget* under = widgetUnderCursor_ ? widgetUnderCursor_() : nullptr;
    if (under != this && !isAncestorOf(under))
        hidePointerDisplay();
}

void ctlGraph::hidePointerDisplay()
{
    timer_->stop();
    if (lblXY_->isHidden())
        return;
    lblXY_->hide();
    update();
}
