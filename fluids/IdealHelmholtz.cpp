/*
 * Gathers ideal-gas Helmholtz coefficients while a fluid loads and evaluates them later. Lead,
 * log-tau and constant-heat-capacity pieces merge into three scalars. Power and Planck-Einstein
 * terms are kept as lists. Heat-capacity terms are rewritten into these same forms.
 */
#include "fluids/IdealHelmholtz.h"

#include "fluids/FluidError.h"

#include <cmath>

namespace fluids {

void IdealHelmholtz::addLead(double a1, double a2)
{
    m_a1 += a1;
    m_a2 += a2;
}

void IdealHelmholtz::addLogTau(double a)
{
    m_logTau += a;
}

void IdealHelmholtz::addPower(double n, double t)
{
    m_power.push_back({n, t});
}

void IdealHelmholtz::addPlanckEinstein(double n, double theta)
{
    m_planckEinstein.push_back({n, theta});
}

void IdealHelmholtz::addCp0Term(double c, double t, double T0, double Tr)
{
    // alpha0 = -tau * int_tau0^tau (cp0/R)/tau^2 dtau + int_tau0^tau (cp0/R)/tau dtau
    const double tau0 = Tr / T0;
    // With t = 0, cp0/R = c integrates to c ln(tau) plus a constant and a tau term, both fixed by
    // tau0.
    if (t == 0) {
        m_logTau += c;
        m_a1 += c - c * std::log(tau0);
        m_a2 += -c / tau0;
        return;
    }
    // For t = -1 the division by t + 1 below would be by zero.
    if (t == -1)
        throw FluidError(FluidStatus::FileUnreadable, "heat-capacity exponent -1 is not supported");
    // c T^t equals c Tr^t tau^-t, so the power term has coefficient k and exponent -t.
    const double k = c * std::pow(Tr, t);
    m_power.push_back({-k / (t * (t + 1)), -t});
    m_a2 += -k * std::pow(tau0, -t - 1) / (t + 1);
    m_a1 += k * std::pow(tau0, -t) / t;
}

HelmholtzDerivatives IdealHelmholtz::evaluate(double tau, double delta) const
{
    HelmholtzDerivatives r;
    r.alpha = std::log(delta) + m_a1 + m_a2 * tau + m_logTau * std::log(tau);
    r.alpha_delta = 1 / delta;
    r.alpha_deltadelta = -1 / (delta * delta);
    // The sums tau*alpha_tau and tau^2*alpha_tautau are built first: a term n tau^t adds t v and
    // t(t-1) v. The results are divided by tau and tau^2 at the end.
    double tA = m_a2 * tau + m_logTau; // tau alpha_tau
    double ttA = -m_logTau;            // tau^2 alpha_tautau
    for (const Term& k : m_power) {
        const double v = k.n * std::pow(tau, k.t);
        r.alpha += v;
        tA += k.t * v;
        ttA += k.t * (k.t - 1) * v;
    }
    for (const Term& k : m_planckEinstein) {
        const double e = std::exp(-k.t * tau);
        // log1p keeps accuracy when exp(-theta tau) is small.
        r.alpha += k.n * std::log1p(-e);
        const double x = k.t * tau;
        tA += k.n * x * e / (1 - e);
        ttA -= k.n * x * x * e / ((1 - e) * (1 - e));
    }
    r.alpha_tau = tA / tau;
    r.alpha_tautau = ttA / (tau * tau);
    return r;
}

} // namespace fluids
