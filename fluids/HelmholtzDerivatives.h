/*
 * Holds a reduced Helmholtz energy and its five partial derivatives in tau and delta. Using +=
 * adds all six fields, so separate contributions can be summed into one result. scaled returns a
 * copy with all six multiplied by one factor, leaving the original unchanged.
 */
#pragma once

namespace fluids {

// A reduced Helmholtz energy alpha(tau, delta) and its derivatives up to second order.
struct HelmholtzDerivatives {
    double alpha = 0;
    double alpha_delta = 0;
    double alpha_tau = 0;
    double alpha_deltadelta = 0;
    double alpha_tautau = 0;
    double alpha_deltatau = 0;

    HelmholtzDerivatives& operator+=(const HelmholtzDerivatives& o)
    {
        alpha += o.alpha;
        alpha_delta += o.alpha_delta;
        alpha_tau += o.alpha_tau;
        alpha_deltadelta += o.alpha_deltadelta;
        alpha_tautau += o.alpha_tautau;
        alpha_deltatau += o.alpha_deltatau;
        return *this;
    }
    HelmholtzDerivatives scaled(double f) const
    {
        return {alpha * f, alpha_delta * f, alpha_tau * f, alpha_deltadelta * f, alpha_tautau * f, alpha_deltatau * f};
    }
};

} // namespace fluids
