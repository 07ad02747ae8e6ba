#pragma once

#include "windows/common/base/PaneLayout.h"

// Where the shared drop-down list opens, in twips counted from the window's client area: where
// the window places it under its field when the part of the pane in view holds it whole. Else it
// opens over the field when it fits there, or on the side with more room, as high as that room
// (the list scrolls). Across, it is no wider than the part in view, and shifted into it.
// `underField` is that placement: its top is the field's bottom.
PaneRect fitDropDownInView(const PaneRect& underField, double fieldHeight, const PaneRect& inView);
