/*
 * Works out the report's rectangle on a page, in points. Each margin is at least 10 mm or the
 * page's own, whichever is larger. The report's natural size comes from the renderer's twips, is
 * scaled down evenly to fit the room, sits at the top margin and is centred across the paper.
 */
#include "windows/common/report/ReportPlacement.h"

#include "windows/common/report/ReportRenderer.h"

#include <QPageLayout>

#include <algorithm>

namespace {

constexpr double PointsPerMillimetre = 72 / 25.4;
// 10 mm is about 28.35 points.
constexpr double LeastMargin = 10 * PointsPerMillimetre;

QMarginsF marginsOf(const QPageLayout& page)
{
    const QMarginsF own = page.margins(QPageLayout::Point);
    return {std::max(own.left(), LeastMargin), std::max(own.top(), LeastMargin), std::max(own.right(), LeastMargin),
            std::max(own.bottom(), LeastMargin)};
}

} // namespace

QRectF reportPlacement(const QPageLayout& page)
{
    const QRectF paper = page.fullRect(QPageLayout::Point);
    const QRectF room = paper.marginsRemoved(marginsOf(page));
    const QSizeF natural(ReportRenderer::ReportWidth / ReportRenderer::TwipsPerPoint,
                         ReportRenderer::ReportHeight / ReportRenderer::TwipsPerPoint);
    // The scale is the smallest of 1 and the two fit ratios, kept non-negative. Example: a room
    // 500 points wide for a report 600 wide gives about 0.833.
    const double scale =
        std::max(0.0, std::min({1.0, room.width() / natural.width(), room.height() / natural.height()}));
    const QSizeF size = natural * scale;
    const double centred = paper.center().x() - size.width() / 2;
    // Centred on the paper, then clamped into the room. Example: paper 595 wide, report 500 wide:
    // centred left is 47.5, but a left margin of 60 pushes it to 60.
    const double left = std::max(room.left(), std::min(centred, room.right() - size.width()));
    return {QPointF(left, room.top()), size};
}
