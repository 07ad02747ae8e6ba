/*
 * Fakes pointer motion, left-button and key events through Xlib's XTest extension on the display
 * named by DISPLAY. Each method flushes at once, so the events reach the server before the caller
 * starts waiting for them. usable reports whether faking can work at all.
 */
#include "tests/support/xserver/XServerInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

XServerInput::XServerInput() : display_(XOpenDisplay(nullptr))
{
}

XServerInput::~XServerInput()
{
    if (display_)
        XCloseDisplay(display_);
}

bool XServerInput::usable() const
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // False when no display opened or the server lacks XTest; the other methods do not check this
    // themselves.
    return display_ && XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor);
}

void XServerInput::moveTo(int x, int y)
{
    // A screen of -1 moves the pointer on the current screen, in absolute coordinates.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XFlush(display_);
}

void XServerInput::leftButton(bool down)
{
    // Button 1 is the left button.
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    XFlush(display_);
}

void XServerInput::tap(const char* keyName, const char* modifierName)
{
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keyName));
    // Keycode 0 marks the absence of a modifier, so the two modifier events below are skipped.
    const KeyCode modifier = modifierName ? XKeysymToKeycode(display_, XStringToKeysym(modifierName)) : 0;
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
    XFlush(display_);
}
