#include "fluids/ResidualHelmholtz.h"

#include <algorithm>
#include <cmath>

namespace fluids {

void ResidualHelmholtz::add(const PowerTerm& term)
{
    m_power.push_back(term);
    m_maxL = std::max(m_maxL, term.l);
}

void ResidualHelmholtz::add(const GaussianTerm& term)
{
    m_gaussian.push_back(term);
}

HelmholtzDerivatives ResidualHelmholtz::evaluate(double tau, double delta) const
{
    const double lnTau = std::log(tau);
    const double lnDelta = std::log(delta);
    // delta^l for the few small integer l the equations use
    double deltaPowL[16];
    deltaPowL[0] = 1;
    for (int l = 1; l <= m_maxL && l < 16; ++l)
        deltaPowL[l] = deltaPowL[l - 1] * delta;

    // Accumulated in the scaled form (delta alpha_delta, tau alpha_tau, ...), divided at the end.
    double a = 0, dA = 0, tA = 0, ddA = 0, ttA = 0, dtA = 0;
    for (const PowerTerm& k : m_power) {
        const double dl = k.l ? deltaPowL[k.l] : 0.0;
        const double tm = k.m != 0 ? std::exp(k.m * lnTau) : 0.0;
        const double v = k.n * std::exp(k.t * lnTau + k.d * lnDelta - dl - tm);
        const double fd = k.d - k.l * dl;
        const double ft = k.t - k.m * tm;
        a += v;
        dA += v * fd;
        ddA += v * (fd * (fd - 1) - k.l * k.l * dl);
        tA += v * ft;
        ttA += v * (ft * (ft - 1) - k.m * k.m * tm);
        dtA += v * fd * ft;
    }
    for (const GaussianTerm& k : m_gaussian) {
        const double de = delta - k.epsilon;
        const double tg = tau - k.gamma;
        const double v = k.n * std::exp(k.t * lnTau + k.d * lnDelta - k.eta * de * de - k.beta * tg * tg);
        const double fd = k.d - 2 * k.eta * delta * de;
        const double ft = k.t - 2 * k.beta * tau * tg;
        a += v;
        dA += v * fd;
        ddA += v * (fd * fd - k.d - 2 * k.eta * delta * delta);
        tA += v * ft;
        ttA += v * (ft * ft - k.t - 2 * k.beta * tau * tau);
        dtA += v * fd * ft;
    }
    HelmholtzDerivatives r;
    r.alpha = a;
    r.alpha_delta = dA / delta;
    r.alpha_tau = tA / tau;
    r.alpha_deltadelta = ddA / (delta * delta);
    r.alpha_tautau = ttA / (tau * tau);
    r.alpha_deltatau = dtA / (delta * tau);
    return r;
}

} // namespace fluids
