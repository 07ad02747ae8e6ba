#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where the Window menu's arrangements put the windows of the main window's area, as pure
// geometry: the area they share, how many windows, in the order they are stacked (the one in
// front last), and what each arrangement needs to know of them.
namespace WindowArrangement {

// One behind the other, each a step further right and down than the one behind it, so that
// every title bar shows. Each window takes two-thirds of the area, or the size it needs to be
// worked in without scrolling (never more than the area), less where the steps of all would not
// fit: down to the lesser of what it needs and half the area. When the steps would carry a
// window beyond the area they start again from its corner.
QList<QRect> cascade(const QRect& area, int count, const QSize& needed, int step);

// Side by side (horizontal: one above the other, else one beside the other), sharing the area
// to the pixel.
QList<QRect> tile(const QRect& area, int count, bool horizontal);

} // namespace WindowArrangement
