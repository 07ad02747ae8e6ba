#pragma once

#include "controls/TwipsGeometry.h"

#include <QLabel>
#include <QString>

class QWidget;

// A label in bold Tahoma of the given size, placed in twips: the title texts of the
// splash and the about box.
QLabel* boldTahomaLabel(const QString& name, const QString& text, double points, const TwipsRect& twips, QWidget* parent);
