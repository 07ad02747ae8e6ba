#pragma once

#include <exception>
#include <functional>

// A fault that reaches what the user asked for (a library or catalogue failure under a menu
// command, a list choice, a calculation) is told in one message box, and the program goes on.
void tellFault(const std::exception& fault);

// Runs one action of the user's; a fault it raises is told once. False when it raised one.
bool runTellingFaults(const std::function<void()>& action);
