/*
 * Traces a mixture's bubble or dew curve once, at construction, as a chain of 8 K intervals. Each
 * interval holds Chebyshev fits in T of ln p, both log densities and the incipient mole fractions.
 * The exact solves seed one another, so the march runs upward in order. Lookups clamp T into the
 * fitted range and find the interval directly from T.
 */
#include "fluids/MixtureSaturationCurve.h"

#include "fluids/FluidError.h"

#include <algorithm>
#include <cmath>

namespace fluids {

namespace {
constexpr double intervalWidth = 8; // K
constexpr int degree = 10;
// the fits stop where the phases' densities come within this ratio (the critical region)
constexpr double minimumDensityRatio = 1.6;
} // namespace

MixtureSaturationCurve::MixtureSaturationCurve(const MixtureModel& m, const Composition& z, SaturationKind kind)
    : m_n(m.componentCount())
{
    // The range starts at the largest component Tmin. The march aims past the largest Tc plus 50 K
    // unless the phases merge first.
    m_Tmin = 0;
    double TcMax = 0;
    for (int i = 0; i < m_n; ++i) {
        m_Tmin = std::max(m_Tmin, m.component(i).Tmin);
        TcMax = std::max(TcMax, m.component(i).Tc);
    }
    MixtureSaturationPoint previous = raoultEstimate(m, z.data(), kind, m_Tmin);
    double Tlow = m_Tmin;
    // March upwards; each node starts from the one before it. The Chebyshev nodes are visited
    // from the low end of the interval (the fit is made on [Thigh, Tlow] reversed for that).
    while (Tlow < TcMax + 50) {
        const double Thigh = Tlow + intervalWidth;
        bool critical = false;
        auto exact = [&](double T) {
            // previous is captured by reference, so each node's solution seeds the next node's
            // solve.
            previous = solveMixtureSaturation(m, z.data(), kind, SaturationSpec::Temperature, T, previous);
            const double ratio = std::max(previous.rhoBulk, previous.rhoIncipient) / std::min(previous.rhoBulk, previous.rhoIncipient);
            if (ratio < minimumDensityRatio)
                critical = true;
            std::vector<double> v{std::log(previous.p), std::log(previous.rhoBulk), std::log(previous.rhoIncipient)};
            for (int i = 0; i < m_n; ++i)
                v.push_back(previous.incipient[i]);
            return v;
        };
        std::vector<Chebyshev> fits;
        try {
            fits = Chebyshev::fitMany(exact, Thigh, Tlow, degree);
        } catch (const FluidError&) {
            critical = true;
        }
        // A critical flag from any node, or a failed fit, discards the whole interval, so every
        // kept interval lies outside the near-critical region.
        if (critical)
            break;
        m_intervals.push_back({Tlow, Thigh, std::move(fits)});
        Tlow = Thigh;
    }
    if (m_intervals.empty())
        throw FluidError(FluidStatus::NoConvergence, "the saturation curve of this mixture could not be traced");
    m_Tmax = m_intervals.back().Thigh;
    m_pMax = std::exp(lnp(m_Tmax));
}

const MixtureSaturationCurve::Interval& MixtureSaturationCurve::intervalAt(double T) const
{
    const double position = (T - m_Tmin) / intervalWidth;
    if (!std::isfinite(position))
        throw FluidError(FluidStatus::InputNotFinite, "temperature is not a finite number");
    // Intervals are contiguous and equally wide, so truncating gives the index. With m_Tmin = 100,
    // T = 117 gives 2.125, which is the interval [116, 124]. At T = m_Tmax the position equals the
    // count and is clamped to the last interval.
    return m_intervals[size_t(std::clamp(position, 0.0, double(m_intervals.size() - 1)))];
}

double MixtureSaturationCurve::lnp(double T) const
{
    return intervalAt(T).fits[0](std::clamp(T, m_Tmin, m_Tmax));
}

MixtureSaturationPoint MixtureSaturationCurve::estimateAtT(double T) const
{
    const double Tc = std::clamp(T, m_Tmin, m_Tmax);
    const Interval& in = intervalAt(Tc);
    MixtureSaturationPoint s;
    s.T = T;
    s.p = std::exp(in.fits[0](Tc));
    s.rhoBulk = std::exp(in.fits[1](Tc));
    s.rhoIncipient = std::exp(in.fits[2](Tc));
    for (int i = 0; i < m_n; ++i)
        s.incipient[i] = std::max(in.fits[3 + i](Tc), 1e-12);
    return s;
}

double MixtureSaturationCurve::estimateTemperature(double p) const
{
    const double target = std::log(p);
    double lo = m_Tmin, hi = m_Tmax;
    if (target <= lnp(lo))
        return lo;
    if (target >= lnp(hi))
        return hi;
    // ln p rises with T: safeguarded Newton on the fit
    double T = lo + (hi - lo) * (target - lnp(lo)) / (lnp(hi) - lnp(lo));
    for (int i = 0; i < 100; ++i) {
        const Interval& in = intervalAt(T);
        const double r = in.fits[0](T) - target;
        (r < 0 ? lo : hi) = T;
        double next = T - r / in.fits[0].derivative(T);
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        const bool done = std::abs(next - T) < 1e-10;
        T = next;
        if (done)
            break;
    }
    return T;
}

} // namespace fluids
