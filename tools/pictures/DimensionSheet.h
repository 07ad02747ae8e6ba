#pragma once

#include "tools/catalogue/RangeDescription.h"

#include <cstdint>
#include <vector>

// The dimension drawing of a series (model null: the largest model's outline, each dimension
// as the range over the series) or of one model, as a placeable metafile: front and side view
// as outlines with flanges, dimension lines with arrow heads, dimension texts in mm and the
// title in Arial. The same input always gives the same bytes.
std::vector<std::uint8_t> dimensionSheet(const SeriesDescription& series, const ModelDescription* model);
