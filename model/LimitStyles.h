#pragma once

#include <cstdint>

class clsLimit;

// How the envelope graph draws each type of limit: pen style, colour, width, texts and
// visibility. A type without its own style is drawn solid, black, 2 pixels wide.
void applyLimitStyle(clsLimit& limit, std::int32_t limitType);
