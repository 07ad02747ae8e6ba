/*
 * Maps between a surface's user units and its pixels. fromCorners builds the scale, toPixels
 * scales and shifts user coordinates, and fromPixels inverts that through the two length
 * conversions.
 */
#include "controls/GraphScale.h"

GraphScale GraphScale::fromCorners(double x1, double y1, double x2, double y2)
{
    return GraphScale{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                      static_cast<float>(y2 - y1)};
}

QTransform GraphScale::toPixels(const QSize& pixels) const
{
    // A zero-sized scale would divide by zero, so it yields the all-zero transform.
    if (width == 0 || height == 0)
        return QTransform(0, 0, 0, 0, 0, 0);
    const double kx = pixels.width() / static_cast<double>(width);
    const double ky = pixels.height() / static_cast<double>(height);
    // Example: left -10 and width 120 on 400 pixels give kx 3.33, so x = -10 lands on pixel 0.
    return QTransform(kx, 0, 0, ky, -left * kx, -top * ky);
}

QPointF GraphScale::fromPixels(const QPointF& position, const QSize& pixels) const
{
    if (pixels.isEmpty())
        return QPointF(0, 0);
    return QPointF(left + widthOfPixels(position.x(), pixels), top + heightOfPixels(position.y(), pixels));
}

double GraphScale::widthOfPixels(double length, const QSize& pixels) const
{
    return pixels.width() == 0 ? 0.0 : length * width / pixels.width();
}

double GraphScale::heightOfPixels(double length, const QSize& pixels) const
{
    return pixels.height() == 0 ? 0.0 : length * height / pixels.height();
}
