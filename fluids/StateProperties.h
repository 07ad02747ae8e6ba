#pragma once

#include "fluids/HelmholtzDerivatives.h"

namespace fluids {

// Everything the routines report about one homogeneous state, in the library's units:
// K, mol/L, kPa, J/mol, J/(mol K), m/s.
struct StateProperties {
    double T = 0;
    double rho = 0;
    double p = 0;
    double u = 0;
    double h = 0;
    double s = 0;
    double cv = 0;
    double cp = 0;
    double w = 0;
    double g = 0;
    double dpdT_rho = 0;
    double dpdrho_T = 0;

    // ds/drho at constant T, from the Maxwell relation
    double dsdrho_T() const { return -dpdT_rho / (rho * rho); }
};

// The classic relations between alpha = alpha0 + alphar and the measurable properties.
// alpha0 and alphar are both taken at the same (tau, delta); R in J/(mol K), molar mass in g/mol.
StateProperties propertiesFromHelmholtz(double T, double rho, double tau, double delta, double R, double molarMass,
                                        const HelmholtzDerivatives& alpha0, const HelmholtzDerivatives& alphar);

} // namespace fluids
