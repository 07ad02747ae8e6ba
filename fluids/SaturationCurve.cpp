#include "fluids/SaturationCurve.h"

#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fluids {

namespace {
constexpr double thetaMin = 1e-4; // closer to Tc (some 0.04 K) a scaling law starts the solution
constexpr double startWidth = 0.5;
constexpr int startDegree = 12;
constexpr double answerWidth = 0.25;
constexpr int answerDegree = 16;
// Twice as many nodes as coefficients: the exact solution carries rounding noise of a few
// 1e-13 for some equations, which the least-squares expansion averages instead of following.
constexpr int answerNodes = 2 * (answerDegree + 1);
// An interval answers instead of the exact solution where it agrees with it to this.
constexpr double answerTolerance = 3e-13;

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
    // The coarse trace is also a test of the equation: a damaged one can have a spurious
    // equilibrium that a solution started from a distant neighbour falls into, and that the
    // close steps of the fine trace would step past unseen.
    m_start = trace(startWidth, startDegree, startDegree + 1);
    m_answer = trace(answerWidth, answerDegree, answerNodes);
    for (Interval& in : m_answer.intervals)
        in.answers = agreesWithExact(in);
    m_answerPMin = std::exp(m_answer.intervals.front().lnpHigh);
    // both expansions' ends are the triple-point pressure, within the coarse one's error
    m_pMin = std::min(std::exp(m_start.intervals.front().lnpHigh), m_answerPMin);
    m_answerPMax = std::exp(m_answer.intervals.back().lnpLow);
    // the near-critical end of the fits, for the scaling-law estimate closer to Tc
    const Interval& last = m_start.intervals.back();
    m_edge = {model.Tc * (1 - thetaMin), std::exp(last.lnp(m_uMin)), std::exp(last.lnRhoL(m_uMin)), std::exp(last.lnRhoV(m_uMin))};
    m_edgeSlope = last.lnp.derivative(m_uMin) * (-1 / (model.Tc * thetaMin));
}

SaturationCurve::Expansion SaturationCurve::trace(double width, int degree, int nodes) const
{
    const int count = std::max(1, int(std::ceil((m_uMax - m_uMin) / width)));
    Expansion expansion;
    expansion.width = (m_uMax - m_uMin) / count;
    // From the triple point towards Tc; the nodes of each interval are visited in the same
    // direction, so every exact solve starts from its neighbour, corrected by the ancillaries.
    PureSaturationPoint previous;
    bool hasPrevious = false;
    for (int k = 0; k < count; ++k) {
        const double uHigh = m_uMax - k * expansion.width;
        const double uLow = uHigh - expansion.width;
        auto exact = [&](double u) {
            const double T = m_model.Tc * (1 - std::exp(u));
            PureSaturationPoint start = ancillaryEstimate(T);
            if (hasPrevious) {
                const PureSaturationPoint before = ancillaryEstimate(previous.T);
                start.rhoL = previous.rhoL * start.rhoL / before.rhoL;
                start.rhoV = previous.rhoV * start.rhoV / before.rhoV;
            }
            const PureSaturationPoint node = solvePureSaturationAtT(m_model, T, start.rhoL, start.rhoV);
            checkNode(node, hasPrevious ? previous.p : 0.0);
            previous = node;
            hasPrevious = true;
            return std::vector<double>{std::log(previous.p), std::log(previous.rhoL), std::log(previous.rhoV)};
        };
        std::vector<Chebyshev> fits = Chebyshev::fitMany(exact, uLow, uHigh, degree, nodes);
        expansion.intervals.push_back(Interval{uLow, uHigh, fits[0](uLow), fits[0](uHigh), fits[0].derivative(uLow),
                                               fits[0].derivative(uHigh), fits[0], fits[1], fits[2]});
    }
    return expansion;
}

bool SaturationCurve::agreesWithExact(const Interval& in) const
{
    // Where the exact solution is itself uncertain beyond the tolerance (cold liquids of some
    // equations, the last kelvin below Tc) the interval only starts it. Checked half-way
    // between the nodes, where an expansion strays most; these points are traced towards Tc as
    // the nodes are, and must be as sound.
    bool agrees = true;
    double previousPressure = 0;
    for (int k = 0; k < answerDegree; ++k) {
        const double x = std::cos(std::numbers::pi * (k + 1) / (answerDegree + 1));
        const double u = 0.5 * (in.uLow + in.uHigh) + 0.5 * (in.uHigh - in.uLow) * x;
        const double T = m_model.Tc * (1 - std::exp(u));
        const PureSaturationPoint fitted = evaluate(in, u, T);
        const PureSaturationPoint exact = solvePureSaturationAtT(m_model, T, fitted.rhoL, fitted.rhoV);
        checkNode(exact, previousPressure);
        previousPressure = exact.p;
        agrees = agrees && std::abs(fitted.p / exact.p - 1) <= answerTolerance && std::abs(fitted.rhoL / exact.rhoL - 1) <= answerTolerance &&
                 std::abs(fitted.rhoV / exact.rhoV - 1) <= answerTolerance;
    }
    return agrees;
}

PureSaturationPoint SaturationCurve::ancillaryEstimate(double T) const
{
    return {T, m_model.ancillaryPressure(T), m_model.ancillaryLiquidDensity(T), m_model.ancillaryVapourDensity(T)};
}

PureSaturationPoint SaturationCurve::evaluate(const Interval& in, double u, double T) const
{
    const std::array<double, 3> ln = Chebyshev::valuesOfThree(in.lnp, in.lnRhoL, in.lnRhoV, u);
    return {T, std::exp(ln[0]), std::exp(ln[1]), std::exp(ln[2])};
}

const SaturationCurve::Interval& SaturationCurve::Expansion::atU(double u) const
{
    const double position = (intervals.front().uHigh - u) / width;
    if (!std::isfinite(position))
        throw FluidError(FluidStatus::InputNotFinite, "temperature is not a finite number");
    return intervals[size_t(std::clamp(position, 0.0, double(intervals.size() - 1)))];
}

const SaturationCurve::Interval& SaturationCurve::Expansion::atPressure(double lnp) const
{
    // intervals run from low to high pressure
    auto it = std::lower_bound(intervals.begin(), intervals.end(), lnp, [](const Interval& in, double v) { return in.lnpLow < v; });
    return it == intervals.end() ? intervals.back() : *it;
}

double SaturationCurve::solveForU(const Interval& in, double lnp, double u, double tolerance, double margin)
{
    // ln p falls as u rises; safeguarded Newton on the series inside [uLow, uHigh], widened by
    // the margin, so that a root at an end is reached by Newton's steps rather than by halving
    double lo = in.uLow - margin, hi = in.uHigh + margin;
    for (int i = 0; i < 50; ++i) {
        const double r = in.lnp(u) - lnp;
        (r > 0 ? lo : hi) = u;
        double next = u - r / in.lnp.derivative(u);
        // (at an exact root the step is zero and ends the search)
        if (!(next >= lo && next <= hi))
            next = 0.5 * (lo + hi);
        const bool done = std::abs(next - u) < tolerance;
        u = next;
        if (done)
            break;
    }
    return u;
}

PureSaturationPoint SaturationCurve::estimateAtT(double T) const
{
    const double theta = 1 - T / m_model.Tc;
    if (theta < thetaMin) {
        // the coexistence curve closes as theta^beta with beta close to 0.325
        const double ratio = std::max(theta, 0.0) / thetaMin;
        const double halfGap = 0.5 * (m_edge.rhoL - m_edge.rhoV) * std::pow(ratio, 0.325);
        const double mean = m_model.rhoc + (0.5 * (m_edge.rhoL + m_edge.rhoV) - m_model.rhoc) * ratio;
        return {T, m_edge.p * std::exp(m_edgeSlope * (T - m_edge.T)), mean + halfGap, mean - halfGap};
    }
    const double u = std::log(theta);
    return evaluate(m_start.atU(u), u, T);
}

double SaturationCurve::estimateTemperature(double p) const
{
    const double lnp = std::log(p);
    if (lnp >= m_start.intervals.back().lnpLow)
        return std::min(m_edge.T + (lnp - std::log(m_edge.p)) / m_edgeSlope, m_model.Tc); // within thetaMin of Tc
    const Interval& in = m_start.atPressure(lnp);
    const double start = in.lnpHigh == in.lnpLow ? 0.5 * (in.uLow + in.uHigh)
                                                 : in.uLow + (in.uHigh - in.uLow) * (lnp - in.lnpLow) / (in.lnpHigh - in.lnpLow);
    return m_model.Tc * (1 - std::exp(solveForU(in, lnp, start, 1e-11, 0)));
}

std::optional<PureSaturationPoint> SaturationCurve::atT(double T) const
{
    const double theta = 1 - T / m_model.Tc;
    if (!(theta >= thetaMin))
        return std::nullopt;
    const double u = std::log(theta);
    const Interval& in = m_answer.atU(u);
    if (!in.answers)
        return std::nullopt;
    return evaluate(in, u, T);
}

std::optional<PureSaturationPoint> SaturationCurve::atP(double p) const
{
    if (!(p >= m_answerPMin * (1 - 1e-12) && p <= m_answerPMax))
        return std::nullopt;
    const double lnp = std::log(p);
    const Interval& in = m_answer.atPressure(lnp);
    if (!in.answers)
        return std::nullopt;
    // Newton converges quadratically: a step below 1e-7 in u leaves about (p''/2p') 1e-14, with
    // p''/p' close to one in u, so one step from the start finishes. The start is the cubic through
    // both ends with their slopes (u against ln p), good to about 1e-8. Neighbouring intervals
    // meet to about 1e-13, so p may lie just beyond this one.
    const double dlnp = in.lnpHigh - in.lnpLow, t = (lnp - in.lnpLow) / dlnp;
    const double start = (2 * t * t * t - 3 * t * t + 1) * in.uLow + (t * t * t - 2 * t * t + t) * dlnp / in.slopeLow +
                         (-2 * t * t * t + 3 * t * t) * in.uHigh + (t * t * t - t * t) * dlnp / in.slopeHigh;
    const double u = solveForU(in, lnp, start, 1e-7, 1e-3 * m_answer.width);
    PureSaturationPoint sat = evaluate(in, u, std::max(m_model.Tc * (1 - std::exp(u)), m_model.Tmin));
    sat.p = p;
    return sat;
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
    return m_start.atU(u).lnp.derivative(u) * (-1 / (m_model.Tc * theta));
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
    const Interval& in = m_start.atU(u);
    lnRhoL = in.lnRhoL.derivative(u) * dudT;
    lnRhoV = in.lnRhoV.derivative(u) * dudT;
    return true;
}

} // namespace fluids
