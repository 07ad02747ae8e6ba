#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>

// The persistent drawing of a control: what it draws stays on this image and is shown
// again at every repaint, until the control clears it. Drawing is done without
// antialiasing (text too), so that pixels are exact.
class PersistentImage
{
public:
    // A new image of the given pixel size, filled with the back colour.
    void reset(const QSize& pixels, const QColor& back);
    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

    // A painter on the image with antialiasing off; nullptr when the image is empty.
    std::unique_ptr<QPainter> painter();

    void paintOn(QPainter& painter) const;

    // Text goes by its top-left corner, in a font drawn without antialiasing.
    static QFont aliasedFont(QFont font);
    static void drawText(QPainter& painter, const QPoint& topLeft, const QString& text);

private:
    QImage image_;
};

// Text size in twips as the controls measure it: the advance width and the line height, in pixels × 15.
double textWidthTwips(const QFont& font, const QString& text);
double textHeightTwips(const QFont& font);
