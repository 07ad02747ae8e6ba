#pragma once

#include "fluids/FluidError.h"

#include <charconv>
#include <cmath>
#include <string>

namespace fluids {

// A number as the error texts show it: six significant digits, as "%.6g" writes them, but
// with "." whatever the C library's locale.
inline std::string number(double v)
{
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr);
}

// Inputs that are not finite numbers are refused before any iteration can run on them.
inline void requireFinite(double v, const char* what)
{
    if (!std::isfinite(v))
        throw FluidError(FluidStatus::InputNotFinite, std::string(what) + " is not a finite number");
}

} // namespace fluids
