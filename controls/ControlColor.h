#pragma once

#include <QColor>
#include <QtGlobal>

class QPalette;

// Colours are kept as the windows write them (&HBBGGRR, &H800000nn for the system
// colour with index nn) and resolved only when something is painted.
bool isSystemColor(quint32 color);
QColor resolveColor(quint32 color, const QPalette& palette);
