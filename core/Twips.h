#pragma once

#include "core/Numbers.h"

// Positions and sizes of the parameter sets and the layouts are in twips: 15 twips to
// a logical pixel. A twips value becomes pixels rounded half to even (NumberOverflow
// when it is out of range).
constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return toInt32(twips / TwipsPerPixel);
}

inline double pixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * TwipsPerPixel;
}
