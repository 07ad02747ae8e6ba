#pragma once

#include <QByteArray>
#include <QImage>

// A metafile rendered as the program shows it (DimensionDrawing), at its natural size on
// white: a null image when the program cannot read it.
QImage renderWmf(const QByteArray& bytes);

// Pixels darker than mid grey.
int darkPixels(const QImage& image);
