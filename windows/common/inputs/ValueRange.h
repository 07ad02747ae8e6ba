#pragma once

#include <algorithm>
#include <cmath>

// The numbers a value field accepts, both ends included. A value a rounding error outside an
// end (a bound converted to the other unit system and back) counts as inside.
struct ValueRange
{
    double minimum = 0;
    double maximum = 0;

    bool contains(double value) const
    {
        const double slack = 1e-12 * std::max({std::fabs(minimum), std::fabs(maximum), 1.0});
        return value >= minimum - slack && value <= maximum + slack;
    }
};
