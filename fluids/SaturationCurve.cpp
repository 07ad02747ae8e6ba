#include "fluids/SaturationCurve.h"

#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <algorithm>
#include <cmath>

namespace fluids {

namespace {
constexpr double thetaMin = 1e-4; // closer to Tc a scaling law starts the solution
constexpr double intervalWidth = 0.5;
constexpr int degree = 12;

// The nodes are traced towards Tc: a node that is not finite, or a pressure that does not rise,
// means the equation is damaged, and no expansion may be fitted through it.
void checkNode(const PureSaturationPoint& node, double previousPressure)
{
    if (!(std::isfinite(node.p) && std::isfinite(node.rhoL) && std::isfinite(node.rhoV) && node.p > previousPressure && node.rhoV > 0))
        throw FluidError(FluidStatus::FileUnreadable, "the saturation curve of the equation is not sound at T = " + number(node.T) + " K");
}
} // namespace

SaturationCurve::SaturationCurve(const PureFluidModel& model) : m_model(model)
{
    if (!(model.Tmin > 0 && model.Tmin < model.Tc * (1 - thetaMin)))
        throw FluidError(FluidStatus::FileUnreadable, "the lower temperature limit " + number(model.Tmin) + " K is not below the critical temperature of the equation (" + number(model.Tc) + " K)");
    m_uMax = std::log(1 - model.Tmin / model.Tc);
    m_uMin = std::log(thetaMin);
    const int count = std::max(1, int(std::ceil((m_uMax - m_uMin) / intervalWidth)));
    m_width = (m_uMax - m_uMin) / count;
    // From the triple point towards Tc; the nodes of each interval are visited in the same
    // direction, so every exact solve starts from its neighbour, corrected by the ancillaries.
    PureSaturationPoint previous;
    bool hasPrevious = false;
    for (int k = 0; k < count; ++k) {
        const double uHigh = m_uMax - k * m_width;
        const double uLow = uHigh - m_width;
        auto exact = [&](double u) {
            const double T = model.Tc * (1 - std::exp(u));
            PureSaturationPoint start = ancillaryEstimate(T);
            if (hasPrevious) {
                const PureSaturationPoint before = ancillaryEstimate(previous.T);
                start.rhoL = previous.rhoL * start.rhoL / before.rhoL;
                start.rhoV = previous.rhoV * start.rhoV / before.rhoV;
            }
            const PureSaturationPoint node = solvePureSaturationAtT(model, T, start.rhoL, start.rhoV);
            checkNode(node, hasPrevious ? previous.p : 0.0);
            previous = node;
            hasPrevious = true;
            return std::vector<double>{std::log(previous.p), std::log(previous.rhoL), std::log(previous.rhoV)};
        };
        std::vector<Chebyshev> fits = Chebyshev::fitMany(exact, uLow, uHigh, degree);
        m_intervals.push_back(Interval{uLow, uHigh, fits[0](uLow), fits[0](uHigh), fits[0], fits[1], fits[2]});
    }
    m_pMin = std::exp(m_intervals.front().lnpHigh);
    // the near-critical end of the fits, for the scaling-law estimate closer to Tc
    const Interval& last = m_intervals.back();
    m_edge = {model.Tc * (1 - thetaMin), std::exp(last.lnp(m_uMin)), std::exp(last.lnRhoL(m_uMin)), std::exp(last.lnRhoV(m_uMin))};
    m_edgeSlope = last.lnp.derivative(m_uMin) * (-1 / (model.Tc * thetaMin));
}

PureSaturationPoint SaturationCurve::ancillaryEstimate(double T) const
{
    return {T, m_model.ancillaryPressure(T), m_model.ancillaryLiquidDensity(T), m_model.ancillaryVapourDensity(T)};
}

PureSaturationPoint SaturationCurve::estimateAtT(double T) const
{
    const double theta = 1 - T / m_model.Tc;
    if (m_intervals.empty())
        return ancillaryEstimate(T);
    if (theta < thetaMin) {
        // the coexistence curve closes as theta^beta with beta close to 0.325
        const double ratio = std::max(theta, 0.0) / thetaMin;
        const double halfGap = 0.5 * (m_edge.rhoL - m_edge.rhoV) * std::pow(ratio, 0.325);
        const double mean = m_model.rhoc + (0.5 * (m_edge.rhoL + m_edge.rhoV) - m_model.rhoc) * ratio;
        return {T, m_edge.p * std::exp(m_edgeSlope * (T - m_edge.T)), mean + halfGap, mean - halfGap};
    }
    const double u = std::log(theta);
    const Interval& in = intervalAt(u);
    return {T, std::exp(in.lnp(u)), std::exp(in.lnRhoL(u)), std::exp(in.lnRhoV(u))};
}

const SaturationCurve::Interval& SaturationCurve::intervalAt(double u) const
{
    const double position = (m_uMax - u) / m_width;
    if (!std::isfinite(position))
        throw FluidError(FluidStatus::InputNotFinite, "temperature is not a finite number");
    return m_intervals[size_t(std::clamp(position, 0.0, double(m_intervals.size() - 1)))];
}

double SaturationCurve::estimateTemperature(double p) const
{
    const double lnp = std::log(p);
    if (lnp >= m_intervals.back().lnpLow)
        return std::min(m_edge.T + (lnp - std::log(m_edge.p)) / m_edgeSlope, m_model.Tc); // within thetaMin of Tc
    // intervals run from low to high pressure
    auto it = std::lower_bound(m_intervals.begin(), m_intervals.end(), lnp,
                               [](const Interval& in, double v) { return in.lnpLow < v; });
    const Interval& in = it == m_intervals.end() ? m_intervals.back() : *it;
    // ln p falls as u rises; safeguarded Newton on the fit inside [uLow, uHigh]
    double lo = in.uLow, hi = in.uHigh;
    double u = in.lnpHigh == in.lnpLow ? 0.5 * (lo + hi)
                                       : lo + (hi - lo) * (lnp - in.lnpLow) / (in.lnpHigh - in.lnpLow);
    for (int i = 0; i < 50; ++i) {
        const double r = in.lnp(u) - lnp;
        (r > 0 ? lo : hi) = u;
        double next = u - r / in.lnp.derivative(u);
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        const bool done = std::abs(next - u) < 1e-11;
        u = next;
        if (done)
            break;
    }
    return m_model.Tc * (1 - std::exp(u));
}

} // namespace fluids

namespace fluids {

double SaturationCurve::slopeLnP(double T) const
{
    const double theta = 1 - T / m_model.Tc;
    if (theta < thetaMin)
        return m_edgeSlope;
    const double u = std::log(theta);
    // du/dT = -1 / (Tc theta)
    return intervalAt(u).lnp.derivative(u) * (-1 / (m_model.Tc * theta));
}

} // namespace fluids

namespace fluids {

bool SaturationCurve::densitySlopes(double T, double& lnRhoL, double& lnRhoV) const
{
    const double theta = 1 - T / m_model.Tc;
    if (theta < thetaMin)
        return false;
    const double u = std::log(theta);
    const double dudT = -1 / (m_model.Tc * theta);
    const Interval& in = intervalAt(u);
    lnRhoL = in.lnRhoL.derivative(u) * dudT;
    lnRhoV = in.lnRhoV.derivative(u) * dudT;
    return true;
}

} // namespace fluids
