#include "shell/ScreenPlacement.h"

#include "controls/TwipsGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const double left = halfOf(area.width() * TwipsPerPixel) - halfOf(window.width() * TwipsPerPixel);
    const double top = halfOf(area.height() * TwipsPerPixel) - halfOf(window.height() * TwipsPerPixel);
    window.move(area.left() + twipsToPixels(left), area.top() + twipsToPixels(top));
}
