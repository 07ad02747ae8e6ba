/*
 * Renders a metafile the way the program's dimension pane reads it and counts dark pixels, so
 * tests can tell a drawn sheet from a blank one.
 */
#include "tests/data/WmfRender.h"

#include "windows/common/results/DimensionDrawing.h"

#include <QColor>
#include <QPainter>

QImage renderWmf(const QByteArray& bytes)
{
    const DimensionDrawing drawing = DimensionDrawing::fromBytes(bytes);
    if (!drawing.isReadable())
        return {};
    QImage image(drawing.naturalSize(), QImage::Format_RGB32);
    // White fill first, so parts of the picture left undrawn count as light.
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, drawing.picture(drawing.naturalSize()));
    return image;
}

int darkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}
