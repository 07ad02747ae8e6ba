/*
 * Places the drop-down list across by capping its width at the view's width and pulling its left
 * inside the view, then puts it below or above the field by room, with its height cut to that
 * side's room.
 */
#include "windows/common/base/DropDownPlacement.h"

#include <algorithm>

PaneRect fitDropDownInView(const PaneRect& underField, double fieldHeight, const PaneRect& inView)
{
    const double viewRight = inView.left + inView.width;
    const double viewBottom = inView.top + inView.height;
    PaneRect list = underField;
    list.width = std::max(0.0, std::min(list.width, inView.width));
    list.left = std::max(inView.left, std::min(list.left, viewRight - list.width));
    const double fieldBottom = underField.top;
    const double fieldTop = fieldBottom - fieldHeight;
    const double roomBelow = viewBottom - std::max(fieldBottom, inView.top);
    const double roomAbove = std::min(fieldTop, viewBottom) - inView.top;
    // Below wins when the list fits there, or when neither side fits and below has at least as
    // much room. With height 2000, roomBelow 800 and roomAbove 1500 it opens above: 1500 high, its
    // top at fieldTop - 1500.
    const bool below = list.height <= roomBelow || (list.height > roomAbove && roomBelow >= roomAbove);
    list.height = std::max(0.0, std::min(list.height, below ? roomBelow : roomAbove));
    list.top = below ? std::max(fieldBottom, inView.top) : std::min(fieldTop, viewBottom) - list.height;
    return list;
}
