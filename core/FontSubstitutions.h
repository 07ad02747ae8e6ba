#pragma once

// The windows name the fonts of another system (Tahoma, "MS Sans Serif", Verdana, ...);
// they are mapped to installed families. Installed once, before the first widget.
void installFontSubstitutions();
