#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

// The key codes, shift masks and mouse buttons the controls' events carry, as the
// windows compare them: F2 113, Enter 13, Esc 27, Delete 46; Shift 1, Ctrl 2, Alt 4;
// left button 1, right 2, middle 4.
namespace KeyCodes {

constexpr qint16 Backspace = 8;
constexpr qint16 Tab = 9;
constexpr qint16 Enter = 13;
constexpr qint16 Escape = 27;
constexpr qint16 Space = 32;
constexpr qint16 Delete = 46;
constexpr qint16 F2 = 113;

qint16 fromQtKey(int key);
qint16 shiftMask(Qt::KeyboardModifiers modifiers);
qint16 mouseButton(Qt::MouseButton button);
qint16 mouseButtons(Qt::MouseButtons buttons);

// The character a key press types, 0 when it types none: Enter, Backspace, Esc and the
// printable one-character texts. Tab, Delete, arrows and function keys type nothing.
qint16 typedCharacter(const QKeyEvent& event);

} // namespace KeyCodes
