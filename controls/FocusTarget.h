#pragma once

#include <QWidget>

// Whether the widget (through its focus proxies) can be given the keyboard now: shown, enabled
// and taking focus at all.
inline bool canTakeFocus(const QWidget* widget)
{
    while (widget && widget->focusProxy())
        widget = widget->focusProxy();
    return widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}
