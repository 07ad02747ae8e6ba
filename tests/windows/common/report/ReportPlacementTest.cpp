/*
 * Tests `reportPlacement`, which returns, in points, the rectangle the report is drawn into on a
 * page layout. The report keeps at least 10 mm or the printer's margin, whichever is larger, on
 * each side. It is centred across the paper unless that would cross a margin, and it sits at the
 * top. It is scaled down by one factor for both sides and never scaled up. On paper narrower than
 * the margins the scale reaches 0.
 */
#include "windows/common/report/ReportPlacement.h"

#include <QPageLayout>
#include <QPageSize>

#include <gtest/gtest.h>

namespace {

// There are 72 points to 25.4 mm.
constexpr double PointsPerMillimetre = 72 / 25.4;
// 10830 by 14085 twips.
constexpr double NaturalWidth = 191.03;
// 10830 and 14085 twips, divided by 1440 and multiplied by 25.4, give these millimetres.
constexpr double NaturalHeight = 248.44;
// Qt holds paper sizes and margins in whole points: A4's 210 mm are 595 of them.
constexpr double Tolerance = 25.4 / 72;

QRectF inMillimetres(const QRectF& points)
{
    // Converts the position and the size, so every expectation reads in millimetres.
    return {points.topLeft() / PointsPerMillimetre, points.size() / PointsPerMillimetre};
}

} // namespace

TEST(ReportPlacement, InsideTenMillimetresCentredAndScaledDownEvenly)
{
    const QPageSize small(QSizeF(15, 15), QPageSize::Millimeter, QStringLiteral("Label"));
    struct Case
    {
        const char* name;
        QPageLayout page;
        double left, top; // millimetres
        double scale;
    };
    // Letter: (215.9 − 191.03) ÷ 2 = 12.44, at full size. A4 in whole points is 209.9 mm, and
    // (209.9 − 20) ÷ 191.03 = 0.9941. A5: 128 ÷ 191.03 = 0.6701. In A4 landscape the height limits
    // the scale, 190 ÷ 248.44 = 0.7648, and the report is centred at 75.45. With 15 mm and 6 mm
    // margins, 10 mm applies on the right, so 185 ÷ 191.03 = 0.9684 starting at 15.
    const Case cases[] = {
        {"A4 with the PDF printer's 10 points", QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)),
         10, 10, 0.9941},
        {"Letter: natural size", QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()), 12.44, 10, 1},
        {"A5: narrow", QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF()), 10, 10, 0.6701},
        {"A4 landscape: low", QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()), 75.45, 10, 0.7648},
        {"a printer's uneven margins that leave it centred",
         QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(12, 15, 4, 12), QPageLayout::Millimeter),
         12.44, 15, 1},
        {"a printer's margins that move and shrink it",
         QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 6, 14), QPageLayout::Millimeter),
         15, 12, 0.9684},
        {"paper smaller than its margins", QPageLayout(small, QPageLayout::Portrait, QMarginsF()), 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF placed = inMillimetres(reportPlacement(c.page));
        EXPECT_NEAR(placed.left(), c.left, Tolerance);
        EXPECT_NEAR(placed.top(), c.top, Tolerance);
        EXPECT_NEAR(placed.width(), NaturalWidth * c.scale, Tolerance);
        EXPECT_NEAR(placed.height(), NaturalHeight * c.scale, Tolerance);
    }
}
