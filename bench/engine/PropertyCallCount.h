#pragma once

#include <cstdint>

// Calls of the fluid library's property routines (saturation and flashes) since the
// program started; the benchmark's link puts a counting wrapper around each routine.
std::int64_t propertyCallCount();
