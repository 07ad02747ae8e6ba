#pragma once

#include <QByteArray>
#include <QImage>

// A metafile rendered through libwmf, as the program shows it: a null image when libwmf cannot
// read it.
QImage renderWmf(const QByteArray& bytes);

// Pixels darker than mid grey.
int darkPixels(const QImage& image);
