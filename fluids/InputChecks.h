#pragma once

#include "fluids/FluidError.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace fluids {

// A number as the error texts show it: six significant digits.
inline std::string number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Inputs that are not finite numbers are refused before any iteration can run on them.
inline void requireFinite(double v, const char* what)
{
    if (!std::isfinite(v))
        throw FluidError(FluidStatus::InputNotFinite, std::string(what) + " is not a finite number");
}

} // namespace fluids
