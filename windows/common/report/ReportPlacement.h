#pragma once

#include <QRectF>

class QPageLayout;

// Where the report stands on a page, in points from the paper's top-left corner. It keeps
// margins of 10 mm, or the page layout's own where they are larger (a printer's unprintable
// edges, a page set up by the user). It hangs from the top margin, centred across the paper
// (moved in only as far as an uneven margin needs), at its natural size, scaled down evenly,
// never up, where the paper leaves it too little room. The printed page and its preview both
// place the report by it.
QRectF reportPlacement(const QPageLayout& page);
