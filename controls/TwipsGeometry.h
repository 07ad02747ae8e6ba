#pragma once

#include "core/Twips.h"

#include <QRect>
#include <QtGlobal>

class QWidget;

// Twips to whole pixels for drawing and placing: values beyond the pixel range are
// held at its ends (a huge gap or size draws off the surface instead of failing).
int pixelsOfTwips(double twips);

// Halving as the layouts write it: the nearest whole number (a half to the even
// neighbour), then divided by 2 dropping the remainder: 4072.5 -> 2036, -7 -> -3.
qint32 halfOf(double value);

struct TwipsRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Each edge is converted on its own, so parts that touch in twips touch in pixels.
QRect pixelRect(const TwipsRect& twips);

// Places a plain widget, one that keeps no twips of its own.
void placeWidget(QWidget* widget, const TwipsRect& twips);
