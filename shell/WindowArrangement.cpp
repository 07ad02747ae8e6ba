#include "shell/WindowArrangement.h"

#include <algorithm>

namespace WindowArrangement {

QList<QRect> cascade(const QRect& area, int count, const QSize& needed, int step)
{
    const int stride = std::max(step, 1);
    const int offsets = std::max(count - 1, 0) * stride;
    // Two-thirds of the room or what a window needs, less where the steps of every window would
    // not fit. A window is made smaller than it needs (its panes scroll) rather than hide the
    // title bars behind it, but not below half the room: the steps that would take start again
    // from the corner.
    const auto side = [offsets](int room, int wanted) {
        const int preferred = std::min(room, std::max(room * 2 / 3, wanted));
        return std::max(std::min(preferred, room - offsets), std::min(wanted, room / 2));
    };
    const QSize size(side(area.width(), needed.width()), side(area.height(), needed.height()));
    const int steps = std::min(area.width() - size.width(), area.height() - size.height()) / stride + 1;
    QList<QRect> places;
    for (int i = 0; i < count; ++i) {
        const int offset = i % steps * stride;
        places.append(QRect(area.topLeft() + QPoint(offset, offset), size));
    }
    return places;
}

QList<QRect> tile(const QRect& area, int count, bool horizontal)
{
    QList<QRect> places;
    for (int i = 0; i < count; ++i) {
        if (horizontal) {
            const int top = area.height() * i / count;
            places.append(QRect(area.left(), area.top() + top, area.width(), area.height() * (i + 1) / count - top));
        } else {
            const int left = area.width() * i / count;
            places.append(QRect(area.left() + left, area.top(), area.width() * (i + 1) / count - left, area.height()));
        }
    }
    return places;
}

} // namespace WindowArrangement
