#include "engine/SelectionPercent.h"

#include "core/Numbers.h"

// Example: item 3 of 8 gives 37.5, which toInt32 rounds to 38.
std::int32_t selectionPercent(int item, int count)
{
    return toInt32(static_cast<double>(item) / static_cast<double>(count) * 100.0);
}
