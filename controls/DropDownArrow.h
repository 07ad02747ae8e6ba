#pragma once

#include <QPixmap>

// The small black arrow on the button of a field that opens a list, drawn for the given
// device-pixel ratio so that it stays crisp on a high-density screen.
QPixmap dropDownArrow(qreal devicePixelRatio);
