#pragma once

#include <QtGlobal>

class QWidget;

// Window transparency: alpha 0 is fully transparent, 255 opaque.
void SetLayeredAlpha(QWidget& window, qint32 alpha);

// The window's transparency as it is now, and its restoring: a window given back what
// GetExStyle read before SetLayeredAlpha is as opaque as it was.
double GetExStyle(const QWidget& window);
void SetExStyle(QWidget& window, double style);
