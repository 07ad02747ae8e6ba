/*
 * Turns ideal and residual Helmholtz derivatives taken at one (tau, delta) into the properties of
 * a homogeneous state; the reduced groups formed first are shared by pressure, energies, heat
 * capacities and sound speed.
 */
#include "fluids/StateProperties.h"

#include <cmath>

namespace fluids {

StateProperties propertiesFromHelmholtz(double T, double rho, double tau, double delta, double R, double molarMass,
                                        const HelmholtzDerivatives& a0, const HelmholtzDerivatives& ar)
{
    const double dAr = delta * ar.alpha_delta;
    const double ddAr = delta * delta * ar.alpha_deltadelta;
    const double tA = tau * (a0.alpha_tau + ar.alpha_tau);
    const double ttA = tau * tau * (a0.alpha_tautau + ar.alpha_tautau);
    const double dtAr = delta * tau * ar.alpha_deltatau;
    const double RT = R * T;
    // stiffness is (dp/drho)_T / RT and thermal is (dp/dT)_rho / (rho R), both dimensionless.
    const double stiffness = 1 + 2 * dAr + ddAr;
    const double thermal = 1 + dAr - dtAr;

    StateProperties s;
    s.T = T;
    s.rho = rho;
    s.p = rho * RT * (1 + dAr);
    s.u = RT * tA;
    s.h = RT * (1 + tA + dAr);
    s.s = R * (tA - a0.alpha - ar.alpha);
    s.cv = -R * ttA;
    s.cp = s.cv + R * thermal * thermal / stiffness;
    // Molar mass times 1e-3 is kg/mol, so RT over it is J/kg, that is m²/s²; a non-positive w²
    // gives NaN.
    const double w2 = RT / (molarMass * 1e-3) * (stiffness - thermal * thermal / ttA);
    s.w = w2 > 0 ? std::sqrt(w2) : std::nan("");
    s.g = RT * (1 + a0.alpha + ar.alpha + dAr);
    s.dpdT_rho = rho * R * thermal;
    s.dpdrho_T = RT * stiffness;
    return s;
}

} // namespace fluids
