#pragma once

#include <QWindow>

#include <optional>

// The window the windowing system counts as active, of whichever program: 0 when none is,
// nothing when the system cannot tell (a platform other than X11). Qt knows only the program's
// own windows: for Qt, another program's active window and no active window look alike.
std::optional<WId> systemActiveWindow();
