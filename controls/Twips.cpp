#include "controls/Twips.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// std::nearbyint rounds half to even in the default rounding mode, which the program never changes
// outside the number helpers (and those restore it).
qint64 nearestEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double limit = static_cast<double>(std::numeric_limits<qint32>::max());
    return static_cast<qint64>(std::nearbyint(std::clamp(value, -limit, limit)));
}

} // namespace

int twipsToPixels(double twips)
{
    return static_cast<int>(nearestEven(twips / TwipsPerPixel));
}

qint32 halfOf(double value)
{
    return static_cast<qint32>(nearestEven(value) / 2);
}

QRect pixelRect(const TwipsRect& twips)
{
    const int left = twipsToPixels(twips.left);
    const int top = twipsToPixels(twips.top);
    const int right = twipsToPixels(twips.left + twips.width);
    const int bottom = twipsToPixels(twips.top + twips.height);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void placeWidget(QWidget* widget, const TwipsRect& twips)
{
    if (twips.width < 0 || twips.height < 0)
        return;
    widget->setGeometry(pixelRect(twips));
}
