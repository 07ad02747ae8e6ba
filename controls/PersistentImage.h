#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>

// The persistent drawing of a control: what it draws stays on this image and is shown
// again at every repaint, until the control clears it. The image has the screen's
// device-pixel ratio and is drawn on in the control's own (logical) pixels: text comes
// out smooth at every scale, while shapes are drawn without antialiasing, so that their
// pixels are exact.
class PersistentImage
{
public:
    // A new image of the given size in logical pixels, filled with the back colour.
    void reset(const QSize& pixels, const QColor& back, qreal devicePixelRatio = 1.0);
    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    // The size in logical pixels.
    QSize size() const { return image_.deviceIndependentSize().toSize(); }

    // A painter on the image with shape antialiasing off; nullptr when the image is empty.
    std::unique_ptr<QPainter> painter();

    void paintOn(QPainter& painter) const;

    // Text goes by its top-left corner.
    static void drawText(QPainter& painter, const QPoint& topLeft, const QString& text);
    // A horizontal or vertical line of whole pixels, both ends included: the same pixels
    // as a one-pixel line at ratio 1, as wide as a logical pixel at any other.
    static void drawLine(QPainter& painter, const QColor& color, const QPoint& from, const QPoint& to);

private:
    QImage image_;
};

// Text size in twips as the controls measure it: the advance width and the line height, in pixels × 15.
double textWidthTwips(const QFont& font, const QString& text);
double textHeightTwips(const QFont& font);
