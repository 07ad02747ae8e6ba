/*
 * Computes the frequency correction factors of an inverter compressor, with one polynomial shared
 * by capacity and power.
 */
#include "model/clsInverter.h"

#include "core/Numbers.h"

#include <cmath>

namespace {

double frequencyFactor(double C1, double C2, double C3, float frequency)
{
    // At 50 Hz r is 1, so with all coefficients 0 the factor is 1; at 60 Hz it is 1.2.
    const float r = frequency / 50.0f;
    const double result = (C1 * std::pow(static_cast<double>(r), 2) + C2 * r + C3 + 1.0) * r;
    if (!std::isfinite(result))
        throw NumberOverflow("Overflow");
    return result;
}

} // namespace

double clsInverter::getKQ0(float Frequency) const
{
    return frequencyFactor(q0C1_, q0C2_, q0C3_, Frequency);
}

double clsInverter::getKPta(float Frequency) const
{
    return frequencyFactor(ptaC1_, ptaC2_, ptaC3_, Frequency);
}
