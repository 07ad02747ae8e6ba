/*
 * Translates Qt key, modifier and button values into the numeric codes the controls' events carry.
 * Each function is a plain mapping, with 0 for what it does not know.
 */
#include "controls/KeyCodes.h"

#include <QKeyEvent>

namespace KeyCodes {

qint16 fromQtKey(int key)
{
    // Qt's codes for letters and digits equal their upper-case ASCII values, so they pass through
    // unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<qint16>(key);
    // F1 becomes 112, so F2 is 113 and F24 is 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<qint16>(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return Backspace;
    // Shift+Tab arrives as Backtab; the shift itself is reported by shiftMask.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Space;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return Delete;
    default: return 0;
    }
}

qint16 shiftMask(Qt::KeyboardModifiers modifiers)
{
    qint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

qint16 mouseButton(Qt::MouseButton button)
{
    // A single button converts to a set of one, so it shares the mask bits of mouseButtons.
    return mouseButtons(button);
}

qint16 mouseButtons(Qt::MouseButtons buttons)
{
    qint16 mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

qint16 typedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Escape: return Escape;
    default: break;
    }
    const QString text = event.text();
    // Only a single printing UTF-16 unit counts. Control characters such as a Tab's text give 0,
    // and so do characters that need two units.
    if (text.size() != 1 || !text.front().isPrint())
        return 0;
    return static_cast<qint16>(text.front().unicode());
}

} // namespace KeyCodes
