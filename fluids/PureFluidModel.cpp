#include "fluids/PureFluidModel.h"

namespace fluids {

StateProperties PureFluidModel::properties(double T, double rho) const
{
    const double t = tau(T);
    const double d = delta(rho);
    return propertiesFromHelmholtz(T, rho, t, d, R, molarMass, alpha0.evaluate(t, d), alphar.evaluate(t, d));
}

void PureFluidModel::pressure(double T, double rho, double& p, double& dpdrho) const
{
    const double d = delta(rho);
    const HelmholtzDerivatives ar = alphar.evaluate(tau(T), d);
    const double dAr = d * ar.alpha_delta;
    p = rho * R * T * (1 + dAr);
    dpdrho = R * T * (1 + 2 * dAr + d * d * ar.alpha_deltadelta);
}

void PureFluidModel::shiftReference(double dh, double ds)
{
    // h carries R T tau a2 = R Tr a2; s carries -R a1
    alpha0.addLead(-ds / R, dh / (R * Tr));
}

} // namespace fluids
