/*
 * Implements the checked division and the finiteness test, raising CalculationFault with a short
 * reason.
 */
#include "engine/CheckedArithmetic.h"

#include "engine/CalculationFault.h"

#include <cmath>

namespace checked {

double divide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw CalculationFault(QStringLiteral("division by zero"));
    // A nonzero denominator can still overflow, for example 1e308 / 1e-10.
    return finite(numerator / denominator);
}

double finite(double value)
{
    if (!std::isfinite(value))
        throw CalculationFault(QStringLiteral("overflow"));
    return value;
}

} // namespace checked
