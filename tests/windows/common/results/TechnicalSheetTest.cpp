/*
 * Checks TechnicalSheet::layout, which places a photo, two rule lines, a title and label/value
 * rows in twips for a pane of a given size. It also checks TechnicalSheetView, which holds such a
 * sheet, lays it out again on resize and repaints it. Expected positions are worked out from
 * DejaVu Sans metrics converted to twips, so the checks follow the font that is actually loaded.
 */
#include "windows/common/results/TechnicalSheet.h"

#include "controls/TwipsGeometry.h"
#include "tests/support/QtPrinters.h"
#include "windows/common/results/TechnicalSheetView.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const QString Family = QStringLiteral("DejaVu Sans");

// Gives a text's width in twips for the sheet's family at a given size and weight; rowHeight gives
// a bold 8-point line's height the same way.
double twipsWide(const QString& text, double points, bool bold)
{
    QFont font(Family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return QFontMetricsF(font).horizontalAdvance(text) * TwipsPerPixel;
}

double rowHeight()
{
    QFont font(Family);
    font.setPointSizeF(8);
    font.setBold(true);
    return QFontMetricsF(font).height() * TwipsPerPixel;
}

// Passed to the layout for values only: values come out upper-cased while labels keep their case.
QString upper(const QString& text)
{
    return text.toUpper();
}

TEST(TechnicalSheet, RowsBesideTheRulesBelowThePhoto)
{
    // Rows are label|value pairs separated by semicolons. A third field is dropped, a bare label
    // gets an empty value, and the empty entry after the last semicolon adds no row.
    const TechnicalSheetModel sheet = TechnicalSheet::layout(
        "S-M", "Motor|@cps.startmode;Weight|250 kg|ignored;Bare label;", QSizeF(3000, 1500), QSizeF(9000, 8000), Family, upper);
    // Worked numbers: the photo bottom is -120+1500=1380, and the horizontal rule sits 200 below
    // it at 1580. The vertical rule is at 3000+200, and each rule stops 200 short of the pane's
    // edges.
    EXPECT_EQ(sheet.photo, QRectF(0, -120, 3000, 1500));
    EXPECT_EQ(sheet.line1, QLineF(200, 1580, 8800, 1580));
    EXPECT_EQ(sheet.line2, QLineF(3200, 200, 3200, 7800));

    ASSERT_EQ(sheet.labels.size(), 3u);
    QStringList values;
    for (const SheetText& v : sheet.values)
        values << v.text;
    EXPECT_EQ(values, (QStringList{"@CPS.STARTMODE", "250 kg", ""}));
    EXPECT_EQ(sheet.labels[2].text, "Bare label");
    // The first row sits 50 below the horizontal rule, and each later row is one bold 8-point line
    // plus 100 lower.
    EXPECT_DOUBLE_EQ(sheet.labels[0].position.y(), 1630);
    EXPECT_DOUBLE_EQ(sheet.labels[1].position.y(), 1630 + rowHeight() + 100);
    EXPECT_DOUBLE_EQ(sheet.values[1].position.y(), sheet.labels[1].position.y());
    // A label ends one "Q" width left of the vertical rule, and its value starts one bold "Q"
    // width right of it.
    EXPECT_DOUBLE_EQ(sheet.labels[1].position.x(), 3200 - twipsWide("WeightQ", 8, false));
    EXPECT_DOUBLE_EQ(sheet.values[1].position.x(), 3200 + twipsWide("Q", 8, true));
    EXPECT_FALSE(sheet.labels[0].font.bold());
    EXPECT_TRUE(sheet.values[0].font.bold());
    EXPECT_EQ(sheet.labels[0].font.pointSizeF(), 8);

    EXPECT_EQ(sheet.title.text, "S-M");
    EXPECT_EQ(sheet.title.font.pointSizeF(), 20);
    // The title is centred in the space right of the vertical rule: 3200 plus half of 9000−3200,
    // less half its own width.
    EXPECT_DOUBLE_EQ(sheet.title.position.x(), 3200 + (halfOf(9000 - 3200) - halfOf(twipsWide("S-M", 20, true))));
    EXPECT_DOUBLE_EQ(sheet.title.position.y(), 750); // in the pane, whatever its scroll position
}

TEST(TechnicalSheet, NoPhotoNoLinesAndALongTitle)
{
    const QString title = QString(60, 'W');
    // An empty photo size falls back to the design size at the same -120 offset, and no row text
    // gives no labels or values. A title wider than its space stays centred, so it runs past the
    // right edge.
    const TechnicalSheetModel sheet = TechnicalSheet::layout(title, QString(), QSizeF(), QSizeF(6000, 3000), Family, nullptr);
    EXPECT_EQ(sheet.photo, QRectF(0, -120, TechnicalSheet::DesignPhotoWidth, TechnicalSheet::DesignPhotoHeight));
    EXPECT_TRUE(sheet.labels.empty());
    EXPECT_TRUE(sheet.values.empty());
    // Starts left of the centre by half its width and runs past the right edge.
    EXPECT_LT(sheet.title.position.x(), 2375 + halfOf(6000 - 2375));
    EXPECT_GT(sheet.title.position.x() + twipsWide(title, 20, true), 6000);
}

TEST(TechnicalSheetView, KeepsItsDrawingAcrossRepaints)
{
    TechnicalSheetView view(QStringLiteral("picTecnic"));
    view.resize(400, 300);
    view.show();
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // The sheet is laid out in twips from the view's pixel size: 400 pixels give 6000 and 500 give
    // 7500.
    view.showSheet("S-M", "A|@cps.startmode", photo, "photos/S-M.jpg", upper);
    EXPECT_EQ(view.sheet().values.at(0).text, "@CPS.STARTMODE");
    EXPECT_EQ(view.sheet().line1.x2(), 6000 - 200); // the pane's own width
    view.resize(500, 300);
    EXPECT_EQ(view.sheet().line1.x2(), 7500 - 200);
    // Two grabs in a row check that the sheet survives a repaint: the top-left pixel is the photo,
    // and a point below it shows the base colour.
    for (int pass = 0; pass < 2; ++pass) {
        const QImage shot = view.grab().toImage();
        EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::red)) << pass; // the photo, 8 pixels cut at its top
        EXPECT_EQ(shot.pixelColor(5, 40), view.palette().color(QPalette::Base)) << pass;
    }
    // After clear the view holds no sheet and paints only the base colour.
    view.clear();
    EXPECT_FALSE(view.hasSheet());
    EXPECT_EQ(view.grab().toImage().pixelColor(5, 5), view.palette().color(QPalette::Base));
}

} // namespace
