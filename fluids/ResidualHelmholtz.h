#pragma once

#include "fluids/HelmholtzDerivatives.h"

#include <array>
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
//
// Each term splits into a factor of tau and one of delta. The tau factors of the last two tau
// values are kept: the solvers vary the density at one temperature (and, in a mixture, at the
// tau of each phase), so most evaluations need only the cheap delta factors. The kept factors
// are a cache of exact values; results do not depend on it. Not for use from several threads.
class ResidualHelmholtz {
public:
    void add(const PowerTerm& term);
    void add(const GaussianTerm& term);
    // the largest integer exponent d or l a term may have
    static constexpr int maxExponent = 16;

    HelmholtzDerivatives evaluate(double tau, double delta) const;

private:
    // per term: n tau^t exp(-tau^m) (with the Gaussian tau part), and the scaled tau
    // derivatives' factors tau d/dtau and tau^2 d2/dtau2 of its logarithm
    struct TauFactors {
        double tau = -1;
        std::vector<double> value, first, second;
    };
    std::vector<PowerTerm> m_power;
    std::vector<GaussianTerm> m_gaussian;
    int m_maxL = 0;
    int m_maxD = 0;
    mutable std::array<TauFactors, 2> m_tauFactors;
    mutable int m_nextTauFactors = 0;

    const TauFactors& tauFactors(double tau) const;
};

} // namespace fluids
