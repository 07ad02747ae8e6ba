#pragma once

#include "fluids/HelmholtzDerivatives.h"

#include <vector>

namespace fluids {

// n delta^d tau^t exp(-delta^l - tau^m); l = 0 or m = 0 drops that part of the exponent.
// With m = 0 everywhere this is the classic polynomial/exponential form; m > 0 is the
// exponential-in-tau variant of the R125 equation.
struct PowerTerm {
    double n = 0;
    double t = 0;
    int d = 0;
    int l = 0;
    double m = 0;
};

// n delta^d tau^t exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2), the bell-shaped terms.
struct GaussianTerm {
    double n = 0;
    double t = 0;
    int d = 0;
    double eta = 0;
    double epsilon = 0;
    double beta = 0;
    double gamma = 0;
};

// The residual part alphar(tau, delta) of an equation of state, or a departure function.
class ResidualHelmholtz {
public:
    void add(const PowerTerm& term);
    void add(const GaussianTerm& term);
    bool empty() const { return m_power.empty() && m_gaussian.empty(); }

    HelmholtzDerivatives evaluate(double tau, double delta) const;

private:
    std::vector<PowerTerm> m_power;
    std::vector<GaussianTerm> m_gaussian;
    int m_maxL = 0;
};

} // namespace fluids
