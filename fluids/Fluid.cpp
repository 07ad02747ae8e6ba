/*
 * Sums each mole fraction times its component's molar mass; z is not normalised.
 */
#include "fluids/Fluid.h"

namespace fluids {

double Fluid::molarMass(std::span<const double> z) const
{
    double m = 0;
    for (int i = 0; i < componentCount(); ++i)
        m += z[i] * componentMolarMass(i);
    return m;
}

} // namespace fluids
