#pragma once

#include <QPointF>
#include <QSize>
#include <QTransform>

// A drawing surface's user scale: (left, top) names the top-left corner of the surface and
// (left + width, top + height) the bottom-right one; a negative height makes y grow upwards.
// The surface keeps the four numbers in single precision.
struct GraphScale
{
    float left = 0;
    float top = 0;
    float width = 1;
    float height = 1;

    // The scale whose upper-left corner is (x1, y1) and lower-right corner (x2, y2).
    static GraphScale fromCorners(double x1, double y1, double x2, double y2);

    // User units to pixels of a surface of that size.
    QTransform toPixels(const QSize& pixels) const;
    // A pixel position in user units; (0, 0) on an empty surface.
    QPointF fromPixels(const QPointF& position, const QSize& pixels) const;

    // A length measured in pixels, in user units: the sign follows the scale's, as the
    // surface's own text measurements do.
    double widthOfPixels(double length, const QSize& pixels) const;
    double heightOfPixels(double length, const QSize& pixels) const;
};
