#pragma once

#include <cstdint>

// The share of a run's compressors done after the item-th of count, in whole percent
// with halves to the even neighbour (8 compressors: 12, 25, 38, 50, 62, 75, 88, 100).
std::int32_t selectionPercent(int item, int count);
