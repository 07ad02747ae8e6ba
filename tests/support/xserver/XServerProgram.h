#pragma once

#include "tests/support/xserver/RealInput.h"

#include <functional>

class QRect;
class QWidget;

// The main of a test program that works the program's windows with the real mouse and keys of
// the X server DISPLAY names: the application as the program starts it, its settings in a folder
// of its own, the program's catalogue connected and no message box waiting for a person (one is
// a fault). Runs the scenario and returns the number of faults.
int runWithRealInput(int argc, char** argv, const std::function<void(RealInput&)>& scenario);

// Shows the window with that geometry and waits until the X server has made it active; false,
// with the fault told, when it never does.
bool showActive(QWidget& window, const QRect& geometry);
