#pragma once

#include <QFocusEvent>

// A change of the focus that the user made between the program's controls. A pop-up opening or
// closing, the menu bar taking the keyboard (Alt, a menu's letter) and giving it back, and a
// switch to another program are none: the control is still where the user left it.
inline bool isFocusMove(const QFocusEvent& event)
{
    switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}
