#pragma once

#include <QPolygonF>
#include <QRectF>

#include <vector>

// Where the envelope graph prints the captions of its curves, in pixels of the picture: beside
// each caption's anchor, right below it unless right above, left below or left above does
// better, that is stays in the picture, clear of the texts placed before and over fewer curve
// pixels. Two curves meeting at one point get their captions side by side, not on each other.
class CaptionPlacement
{
public:
    CaptionPlacement(const QRectF& picture, const std::vector<QPolygonF>& curves, std::vector<QRectF> taken);

    // The box for a caption of that size, `clearance` pixels off its anchor; later captions
    // keep clear of it.
    QRectF place(const QPointF& anchor, const QSizeF& size, double clearance);

private:
    QRectF picture_;
    std::vector<QPointF> curveSamples_;
    std::vector<QRectF> taken_;
};
