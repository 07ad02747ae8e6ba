/*
 * Lays out a compressor's technical sheet in twips from font metrics, without painting anything.
 * The photo rectangle anchors the layout. The two rules are placed from its edges and the pane
 * size. The title is centred in the space right of the vertical rule. Each "label|value" line
 * becomes a label and value pair stacked downward under the horizontal rule.
 */
#include "windows/common/results/TechnicalSheet.h"

#include "controls/TwipsGeometry.h"

#include <QFontMetricsF>
#include <QStringList>

namespace {

constexpr double PhotoLeft = 0;
constexpr double PhotoTop = -120;
constexpr double RuleGap = 200;
constexpr double FirstRowGap = 50;
constexpr double RowGap = 100;

QFont sheetFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Font metrics are in pixels, so the width is scaled by TwipsPerPixel to keep every position in
// the model in twips.
double widthOf(const QString& text, const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(text) * TwipsPerPixel;
}

double heightOf(const QFont& font)
{
    return QFontMetricsF(font).height() * TwipsPerPixel;
}

} // namespace

TechnicalSheetModel TechnicalSheet::layout(const QString& title, const QString& lines, QSizeF photoSize,
                                           QSizeF paneSize, const QString& fontFamily,
                                           const std::function<QString(const QString&)>& fillPlaceholders)
{
    TechnicalSheetModel sheet;
    // Without a photo the design size still reserves its space, so the rules and the title keep
    // their places.
    if (photoSize.isEmpty())
        photoSize = QSizeF(DesignPhotoWidth, DesignPhotoHeight);
    sheet.photo = QRectF(QPointF(PhotoLeft, PhotoTop), photoSize);

    // With the design photo, the bottom is -120 + 1815 = 1695, so the horizontal rule runs at y
    // 1895, and the vertical rule at x 2175 + 200 = 2375.
    const double line1Y = sheet.photo.bottom() + RuleGap;
    sheet.line1 = QLineF(sheet.photo.left() + RuleGap, line1Y, paneSize.width() - RuleGap, line1Y);
    const double line2X = sheet.photo.right() + RuleGap;
    sheet.line2 = QLineF(line2X, RuleGap, line2X, paneSize.height() - RuleGap);

    const QFont titleFont = sheetFont(fontFamily, 20, true);
    // The title is centred in the space right of the vertical rule: half of that space, less half
    // of the title's width.
    const double titleX = line2X + (halfOf(paneSize.width() - line2X) - halfOf(widthOf(title, titleFont)));
    // The title's top-left sits at half the photo's height.
    sheet.title = {title, QPointF(titleX, halfOf(photoSize.height())), titleFont};

    const QFont labelFont = sheetFont(fontFamily, 8, false);
    const QFont valueFont = sheetFont(fontFamily, 8, true);
    const double valueX = line2X + widthOf(QStringLiteral("Q"), valueFont);
    double y = line1Y + FirstRowGap;
    // Empty segments, such as the one after a trailing ";", give no row.
    for (const QString& line : lines.split(';')) {
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split('|');
        const QString label = fields.at(0);
        QString value = fields.size() > 1 ? fields.at(1) : QString();
        // Only values holding "@" go through the callback, and only when one is set.
        if (value.contains('@') && fillPlaceholders)
            value = fillPlaceholders(value);
        // Subtracting the width of label plus "Q" puts the label's right edge one "Q" short of the
        // rule.
        sheet.labels.push_back({label, QPointF(line2X - widthOf(label + 'Q', labelFont), y), labelFont});
        sheet.values.push_back({value, QPointF(valueX, y), valueFont});
        // A label and its value share one y, and each row moves down by the bold font's height
        // plus the row gap.
        y += heightOf(valueFont) + RowGap;
    }
    return sheet;
}
