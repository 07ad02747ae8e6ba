/*
 * Evaluates a residual Helmholtz sum of power and Gaussian terms with its first and second
 * derivatives in tau and delta. Each term's tau-only part comes from a two-slot cache filled by
 * tauFactors(), and its delta part is computed afresh in evaluate(). Both loops visit the power
 * terms first and then the Gaussian ones, so index i pairs a term with its tau factors.
 */
#include "fluids/ResidualHelmholtz.h"

#include "fluids/FluidError.h"

#include <algorithm>
#include <cmath>

namespace fluids {

void ResidualHelmholtz::add(const PowerTerm& term)
{
    // Larger exponents would index past the fixed delta tables in evaluate.
    if (term.d < 0 || term.d > maxExponent || term.l < 0 || term.l > maxExponent)
        throw FluidError(FluidStatus::FileUnreadable, "a residual term's exponent d or l is outside 0 to 16");
    m_power.push_back(term);
    m_maxL = std::max(m_maxL, term.l);
    m_maxD = std::max(m_maxD, term.d);
    // The term count has changed, so every slot is reset to tau -1 and refilled when next asked.
    m_tauFactors = {};
}

void ResidualHelmholtz::add(const GaussianTerm& term)
{
    if (term.d < 0 || term.d > maxExponent)
        throw FluidError(FluidStatus::FileUnreadable, "a Gaussian term's exponent d is outside 0 to 16");
    m_gaussian.push_back(term);
    m_maxD = std::max(m_maxD, term.d);
    m_tauFactors = {};
}

const ResidualHelmholtz::TauFactors& ResidualHelmholtz::tauFactors(double tau) const
{
    for (const TauFactors& f : m_tauFactors)
        if (f.tau == tau)
            return f;
    TauFactors& f = m_tauFactors[m_nextTauFactors];
    m_nextTauFactors = (m_nextTauFactors + 1) % int(m_tauFactors.size());
    const size_t count = m_power.size() + m_gaussian.size();
    f.value.resize(count);
    f.first.resize(count);
    f.second.resize(count);
    const double lnTau = std::log(tau);
    size_t i = 0;
    for (const PowerTerm& k : m_power) {
        // With m = 0 the exponent part is dropped, instead of being computed as tau^0 = 1, which
        // would scale the term by exp(-1).
        const double tm = k.m != 0 ? std::exp(k.m * lnTau) : 0.0;
        const double ft = k.t - k.m * tm;
        f.value[i] = k.n * std::exp(k.t * lnTau - tm);
        f.first[i] = ft;
        // second is tau^2 f''/f for the term f: ft^2 - ft + tau d(ft)/dtau, and here tau
        // d(ft)/dtau = -m^2 tau^m.
        f.second[i] = ft * (ft - 1) - k.m * k.m * tm;
        ++i;
    }
    for (const GaussianTerm& k : m_gaussian) {
        const double tg = tau - k.gamma;
        const double ft = k.t - 2 * k.beta * tau * tg;
        f.value[i] = k.n * std::exp(k.t * lnTau - k.beta * tg * tg);
        f.first[i] = ft;
        // Same identity: tau d(ft)/dtau = -2 beta tau (2 tau - gamma), which collapses the sum to
        // ft^2 - t - 2 beta tau^2.
        f.second[i] = ft * ft - k.t - 2 * k.beta * tau * tau;
        ++i;
    }
    f.tau = tau;
    return f;
}

HelmholtzDerivatives ResidualHelmholtz::evaluate(double tau, double delta) const
{
    const TauFactors& tf = tauFactors(tau);
    // delta^d and exp(-delta^l) for the small integers d and l the equations use
    double deltaPowD[maxExponent + 1], deltaPowL[maxExponent + 1], expL[maxExponent + 1];
    deltaPowD[0] = 1;
    for (int d = 1; d <= m_maxD; ++d)
        deltaPowD[d] = deltaPowD[d - 1] * delta;
    // For l = 0, deltaPowL of 0 makes fd = d and removes the l^2 part, and expL of 1 removes the
    // exponential.
    deltaPowL[0] = 0; // l = 0: no exponential part
    expL[0] = 1;
    double power = 1;
    for (int l = 1; l <= m_maxL; ++l) {
        power *= delta;
        deltaPowL[l] = power;
        expL[l] = std::exp(-power);
    }

    // Accumulated in the scaled form (delta alpha_delta, tau alpha_tau, ...), divided at the end.
    double a = 0, dA = 0, tA = 0, ddA = 0, ttA = 0, dtA = 0;
    size_t i = 0;
    for (const PowerTerm& k : m_power) {
        const double dl = deltaPowL[k.l];
        const double v = tf.value[i] * deltaPowD[k.d] * expL[k.l];
        // fd is delta d/ddelta of the term's logarithm, and delta^2 f''/f is fd(fd-1) - l^2
        // delta^l. Example: d = 1, l = 0 gives fd = 1, so after the division by delta the term
        // adds n tau^t to alpha_delta.
        const double fd = k.d - k.l * dl;
        const double ft = tf.first[i];
        a += v;
        dA += v * fd;
        ddA += v * (fd * (fd - 1) - k.l * k.l * dl);
        tA += v * ft;
        ttA += v * tf.second[i];
        // Each term is a tau part times a delta part, so the mixed factor is just fd ft.
        dtA += v * fd * ft;
        ++i;
    }
    for (const GaussianTerm& k : m_gaussian) {
        const double de = delta - k.epsilon;
        const double v = tf.value[i] * deltaPowD[k.d] * std::exp(-k.eta * de * de);
        const double fd = k.d - 2 * k.eta * delta * de;
        const double ft = tf.first[i];
        a += v;
        dA += v * fd;
        ddA += v * (fd * fd - k.d - 2 * k.eta * delta * delta);
        tA += v * ft;
        ttA += v * tf.second[i];
        dtA += v * fd * ft;
        ++i;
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
