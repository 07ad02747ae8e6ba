/*
 * Chooses a box for each curve caption from four corners around its anchor. The curves are sampled
 * into points once, at construction. Each call to place scores the corners by whether the box
 * leaves the picture, how many earlier boxes it overlaps and how many curve samples it covers. The
 * chosen box is added to taken_, so the order of calls decides which caption gives way to which.
 */
#include "controls/CaptionPlacement.h"

#include <QLineF>

#include <algorithm>
#include <limits>

namespace {

// Points every few pixels along the curves.
std::vector<QPointF> samplesAlong(const std::vector<QPolygonF>& curves)
{
    constexpr double Spacing = 3;
    constexpr int MostPerSegment = 400;
    std::vector<QPointF> samples;
    for (const QPolygonF& curve : curves) {
        for (qsizetype i = 1; i < curve.size(); ++i) {
            const QLineF segment(curve.at(i - 1), curve.at(i));
            // The number of intervals is clamped to 1..400. A 10-pixel segment gives 3 intervals,
            // which is 4 points at fractions 0, 1/3, 2/3 and 1. A segment of under 3 pixels still
            // gets both of its ends.
            const int count = std::clamp(static_cast<int>(segment.length() / Spacing), 1, MostPerSegment);
            for (int k = 0; k <= count; ++k)
                samples.push_back(segment.pointAt(static_cast<double>(k) / count));
        }
    }
    return samples;
}

} // namespace

CaptionPlacement::CaptionPlacement(const QRectF& picture, const std::vector<QPolygonF>& curves, std::vector<QRectF> taken)
    : picture_(picture), curveSamples_(samplesAlong(curves)), taken_(std::move(taken))
{
}

QRectF CaptionPlacement::place(const QPointF& anchor, const QSizeF& size, double clearance)
{
    // Leaving the picture outweighs covering a text, which outweighs any number of curve pixels.
    constexpr long OutsideCost = 1'000'000;
    constexpr long CoveredTextCost = 1000;
    const double d = clearance;
    // In picture coordinates y grows downward, so the order is right-below, right-above,
    // left-below, left-above.
    const QPointF places[] = {{anchor.x() + d, anchor.y() + d},
                              {anchor.x() + d, anchor.y() - d - size.height()},
                              {anchor.x() - d - size.width(), anchor.y() + d},
                              {anchor.x() - d - size.width(), anchor.y() - d - size.height()}};
    QRectF best(places[0], size);
    long bestCost = std::numeric_limits<long>::max();
    for (const QPointF& place : places) {
        const QRectF box(place, size);
        // As an example, a box inside the picture that overlaps one earlier box and covers 20
        // samples costs 1000 + 20 = 1020.
        long cost = picture_.contains(box) ? 0 : OutsideCost;
        cost += CoveredTextCost * std::count_if(taken_.begin(), taken_.end(), [&](const QRectF& other) { return other.intersects(box); });
        cost += std::count_if(curveSamples_.begin(), curveSamples_.end(), [&](const QPointF& p) { return box.contains(p); });
        // The comparison is strict, so on a tie the earlier corner wins, which gives right-below
        // first claim.
        if (cost < bestCost) {
            bestCost = cost;
            best = box;
        }
    }
    taken_.push_back(best);
    return best;
}
