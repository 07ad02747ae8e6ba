#pragma once

#include <QColor>

#include <cstdlib>

// Smooth text blends its colour into the background at the glyphs' edges: a pixel is the
// text's ink when it lies nearer to the text colour than to the background.
inline int colourDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

inline bool isInkOf(const QColor& pixel, const QColor& ink, const QColor& background)
{
    return colourDistance(pixel, ink) < colourDistance(pixel, background);
}
