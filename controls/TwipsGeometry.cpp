/*
 * Converts twips to whole pixels and halves values, first holding each input inside a finite range
 * so the rounded result fits in int; infinite or NaN inputs count as 0.
 */
#include "controls/TwipsGeometry.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One below int's maximum, so the held value still fits after rounding.
constexpr double largestWhole = static_cast<double>(std::numeric_limits<qint32>::max() - 1);

double held(double value, double limit)
{
    return std::isfinite(value) ? std::clamp(value, -limit, limit) : 0.0;
}

} // namespace

int pixelsOfTwips(double twips)
{
    // The limit is scaled by TwipsPerPixel so that the pixel result, not the twips, stays within
    // range.
    return twipsToPixels(held(twips, largestWhole * TwipsPerPixel));
}

qint32 halfOf(double value)
{
    return toInt32(held(value, largestWhole)) / 2;
}

QRect pixelRect(const TwipsRect& twips)
{
    const int left = pixelsOfTwips(twips.left);
    const int top = pixelsOfTwips(twips.top);
    const int right = pixelsOfTwips(twips.left + twips.width);
    const int bottom = pixelsOfTwips(twips.top + twips.height);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void placeWidget(QWidget* widget, const TwipsRect& twips)
{
    if (twips.width < 0 || twips.height < 0)
        return;
    widget->setGeometry(pixelRect(twips));
}
