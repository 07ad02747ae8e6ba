#pragma once

#include <QString>

// A list key read as a whole number (the option lists' keys "0", "1", "2", ...). A key that is
// not a number, or is empty (a drop-down commit with nothing chosen), reads as 0.
int keyNumber(const QString& key);
