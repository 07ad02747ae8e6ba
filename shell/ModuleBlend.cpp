/*
 * Maps window transparency onto Qt's window opacity, clamping alpha to 0–255 and scaling it to
 * 0.0–1.0.
 */
#include "shell/ModuleBlend.h"

#include <QWidget>

void SetLayeredAlpha(QWidget& window, qint32 alpha)
{
    window.setWindowOpacity(qBound(0, alpha, 255) / 255.0);
}

double GetExStyle(const QWidget& window)
{
    return window.windowOpacity();
}

void SetExStyle(QWidget& window, double style)
{
    window.setWindowOpacity(style);
}
