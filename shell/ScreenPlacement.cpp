/*
 * Moves windows to a centred position, either on the whole screen or on an owner window clamped to
 * the owner's available screen area.
 */
#include "shell/ScreenPlacement.h"

#include "controls/TwipsGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void centreOnScreen(QWidget& window)
{
    // Falls back to the primary screen; with no screen at all, the window is not moved.
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Both halves are taken in twips and turned back into pixels once, after the subtraction.
    const double left = halfOf(area.width() * TwipsPerPixel) - halfOf(window.width() * TwipsPerPixel);
    const double top = halfOf(area.height() * TwipsPerPixel) - halfOf(window.height() * TwipsPerPixel);
    window.move(area.left() + twipsToPixels(left), area.top() + twipsToPixels(top));
}

void centreOnOwner(QWidget& window, const QWidget& owner)
{
    // The owner's frame centre less half the window's size gives the top-left corner.
    QRect placed(owner.frameGeometry().center() - QPoint(window.width() / 2, window.height() / 2), window.size());
    if (QScreen* screen = owner.screen()) {
        const QRect area = screen->availableGeometry();
        // Pulls the window back inside the screen's available area. With area 0..1919, left 1700
        // and width 400, the left edge becomes min(1700, 1520) = 1520. A window wider than the
        // area keeps its left edge at the area's left.
        placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
        placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    }
    window.move(placed.topLeft());
}
