#pragma once

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

// The technical-data sheet of a compressor as positions in twips within its pane: the photo
// at the top left, a horizontal rule under it and a vertical rule beside it, the title
// centred right of the vertical rule, and one row per technical-data line, the label
// right-aligned one "Q" short of the vertical rule and the value in bold one bold "Q"
// beyond it. Texts are placed by their top-left corner.
struct SheetText
{
    QString text;
    QPointF position; // twips
    QFont font;
};

struct TechnicalSheetModel
{
    QRectF photo; // twips; the design size when there is no photo
    QLineF line1; // horizontal rule
    QLineF line2; // vertical rule
    SheetText title;
    std::vector<SheetText> labels;
    std::vector<SheetText> values;
};

class TechnicalSheet
{
public:
    // The photo's design size (twips), used while the pane shows no photo.
    static constexpr double DesignPhotoWidth = 2175;
    static constexpr double DesignPhotoHeight = 1815;

    // `lines`: "label|value;label|value;..." (a third field is ignored, a line without
    // "|" is a label with an empty value, an empty line is skipped). `photoSize` in twips,
    // empty without a photo. `fillPlaceholders` replaces what a value holding "@" names.
    static TechnicalSheetModel layout(const QString& title, const QString& lines, QSizeF photoSize, QSizeF paneSize,
                                      const QString& fontFamily,
                                      const std::function<QString(const QString&)>& fillPlaceholders);
};
