/*
 * Implements Fluid for a mixture. Each composition is first scaled to sum to one. For each
 * composition, bubble and dew curves are built and cached, up to four compositions. These fitted
 * curves give starting estimates and settle clearly one-phase states. Exact saturation points come
 * from solveMixtureSaturation and are kept in a small ring cache. Two-phase states come from split
 * (Rachford-Rice, then substitution or Newton on ln K). The p-h, p-s and T-s flashes search the
 * glide with searchGlide, and each step restarts from the K kept in m_lastK. The temperature and
 * pressure limits are the tightest of the components' limits.
 */
#include "fluids/Mixture.h"

#include "fluids/DensitySolver.h"
#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace fluids {

namespace {

// flashTP treats a pressure within this relative distance of the exact bubble pressure as the
// bubble point itself.
constexpr double saturationTolerance = 1e-9; // as for a pure fluid: on the bubble line, the liquid
// Relative margin beyond which a fitted curve's pressure decides the phase unaided. For example,
// with a fitted bubble pressure of 1000 kPa, only p above 1000.001 kPa counts as liquid.
constexpr double fitTrust = 1e-6;
// largest difference of ln f between the phases of a converged split
constexpr double splitTolerance = 1e-12;

// Rachford-Rice: sum z_i (K_i - 1) / (1 + beta (K_i - 1)) = 0 for beta between its poles.
double rachfordRice(const Composition& z, const Composition& K, int n)
{
    double Kmin = K[0], Kmax = K[0];
    for (int i = 1; i < n; ++i) {
        Kmin = std::min(Kmin, K[i]);
        Kmax = std::max(Kmax, K[i]);
    }
    // The poles sit at beta = 1/(1 - K) for the largest and smallest K. For example, K = {2, 0.5}
    // gives lo = -1 and hi = 2. If no K lies on one side of 1, that side is open, and both ends
    // are then capped at plus or minus 1000.
    double lo = Kmax > 1 ? 1 / (1 - Kmax) : -1e10, hi = Kmin < 1 ? 1 / (1 - Kmin) : 1e10;
    lo = std::max(lo, -1e3);
    hi = std::min(hi, 1e3);
    // The start is 0.5, moved just inside the bracket so that no denominator starts at zero.
    double beta = std::clamp(0.5, lo + 1e-12 * (hi - lo), hi - 1e-12 * (hi - lo));
    for (int it = 0; it < 200; ++it) {
        double f = 0, df = 0;
        for (int i = 0; i < n; ++i) {
            const double d = 1 + beta * (K[i] - 1);
            f += z[i] * (K[i] - 1) / d;
            df -= z[i] * (K[i] - 1) * (K[i] - 1) / (d * d);
        }
        (f > 0 ? lo : hi) = beta; // f falls with beta
        double next = beta - f / df;
        // A Newton step that leaves the bracket is replaced by bisection.
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::abs(next - beta) < 1e-15)
            return next;
        beta = next;
    }
    // After 200 iterations the last beta is returned without an error.
    return beta;
}

} // namespace

Mixture::Mixture(MixtureModel model) : m_model(std::move(model))
{
    // Tmax and pmax start at infinity and shrink to the smallest component value; Tmin grows to
    // the largest.
    m_Tmax = m_pmax = std::numeric_limits<double>::infinity();
    for (int i = 0; i < m_model.componentCount(); ++i) {
        const PureFluidModel& c = m_model.component(i);
        m_Tmin = std::max(m_Tmin, c.Tmin);
        m_Tmax = std::min(m_Tmax, c.Tmax);
        m_pmax = std::min(m_pmax, c.pmax);
    }
    // m_lastK stays zero until a split converges.
    m_lastK.fill(0);
}

Composition Mixture::normalised(std::span<const double> z) const
{
    Composition c{};
    double sum = 0;
    for (int i = 0; i < componentCount(); ++i) {
        // A zero, negative or non-finite fraction is refused, and nothing is normalised until
        // every fraction has passed.
        if (!std::isfinite(z[i]) || z[i] <= 0)
            throw FluidError(FluidStatus::BadComposition, "mole fraction " + std::to_string(i + 1) + " must be a positive number");
        sum += z[i];
    }
    for (int i = 0; i < componentCount(); ++i)
        c[i] = z[i] / sum;
    return c;
}

const Mixture::Curves& Mixture::curvesFor(const Composition& z)
{
    // Compositions match only when every value is exactly equal.
    for (const Curves& c : m_curves)
        if (c.z == z)
            return c;
    // Once four compositions are held, the oldest is dropped; a hit does not move an entry, so the
    // order is by insertion.
    if (m_curves.size() >= 4)
        m_curves.erase(m_curves.begin());
    Curves c;
    c.z = z;
    c.bubble = std::make_unique<MixtureSaturationCurve>(m_model, z, SaturationKind::Bubble);
    c.dew = std::make_unique<MixtureSaturationCurve>(m_model, z, SaturationKind::Dew);
    m_curves.push_back(std::move(c));
    return m_curves.back();
}

void Mixture::checkTemperature(double T) const
{
    requireFinite(T, "temperature");
    if (T < m_Tmin || T > m_Tmax)
        throw FluidError(FluidStatus::TemperatureOutOfRange, "temperature " + number(T) + " K is outside the range of the mixture (" + number(m_Tmin) + " to " + number(m_Tmax) + " K)");
}

void Mixture::checkPressure(double p) const
{
    requireFinite(p, "pressure");
    if (p <= 0 || p > m_pmax)
        throw FluidError(FluidStatus::PressureOutOfRange, "pressure " + number(p) + " kPa is outside the range of the mixture (up to " + number(m_pmax) + " kPa)");
}

MixtureSaturationPoint Mixture::saturation(SaturationKind kind, SaturationSpec given, double value, const Composition& z)
{
    // A cached point is reused only when value, kind, given variable and composition are all
    // exactly equal.
    for (const CacheEntry& e : m_cache)
        if (e.value == value && e.kind == kind && e.given == given && e.z == z)
            return e.point;
    const Curves& curves = curvesFor(z);
    const MixtureSaturationCurve& curve = kind == SaturationKind::Bubble ? *curves.bubble : *curves.dew;
    MixtureSaturationPoint start;
    if (given == SaturationSpec::Temperature) {
        start = curve.estimateAtT(value);
    } else {
        // With pressure given, the curve first estimates the temperature, and the estimate at that
        // temperature is the start.
        start = curve.estimateAtT(curve.estimateTemperature(value));
    }
    const MixtureSaturationPoint point = solveMixtureSaturation(m_model, z.data(), kind, given, value, start);
    // A failed solve throws before this point, so only converged points are cached. Entries
    // overwrite the slots in turn.
    m_cache[m_next] = {kind, given, value, z, point};
    m_next = (m_next + 1) % int(m_cache.size());
    return point;
}

bool Mixture::exactPoints(SaturationSpec given, double value, const Composition& z, MixtureSaturationPoint& bubble, MixtureSaturationPoint& dew)
{
    // Beyond the traced curves, close to the critical region, the exact points are tried from
    // the curves' ends; where they do not exist (or do not converge) the state is one phase.
    const Curves& curves = curvesFor(z);
    // Inside the traced range a failed exact point is a real error and is rethrown. Beyond it,
    // failure means one phase and returns false.
    const bool traced = given == SaturationSpec::Temperature ? value <= std::min(curves.bubble->Tmax(), curves.dew->Tmax())
                                                            : value < std::min(curves.bubble->pMax(), curves.dew->pMax());
    try {
        bubble = saturation(SaturationKind::Bubble, given, value, z);
        dew = saturation(SaturationKind::Dew, given, value, z);
    } catch (const FluidError&) {
        if (traced)
            throw;
        return false;
    }
    return true;
}

SaturationResult Mixture::saturationAtT(double T, std::span<const double> zIn, SaturationKind kind)
{
    checkTemperature(T);
    const Composition z = normalised(zIn);
    const MixtureSaturationPoint s = saturation(kind, SaturationSpec::Temperature, T, z);
    SaturationResult r;
    r.T = T;
    r.p = s.p;
    const bool bubble = kind == SaturationKind::Bubble;
    // At a bubble point the bulk phase is the liquid at z and the incipient phase is vapour; at a
    // dew point the roles swap.
    r.rhoL = bubble ? s.rhoBulk : s.rhoIncipient;
    r.rhoV = bubble ? s.rhoIncipient : s.rhoBulk;
    r.x = bubble ? z : s.incipient;
    r.y = bubble ? s.incipient : z;
    return r;
}

SaturationResult Mixture::saturationAtP(double p, std::span<const double> zIn, SaturationKind kind)
{
    checkPressure(p);
    const Composition z = normalised(zIn);
    const MixtureSaturationPoint s = saturation(kind, SaturationSpec::Pressure, p, z);
    // With pressure given, the resulting temperature must also lie within the mixture's range.
    if (s.T < m_Tmin || s.T > m_Tmax)
        throw FluidError(FluidStatus::PressureOutOfRange, "pressure " + number(p) + " kPa gives a saturation temperature outside the range of the mixture");
    SaturationResult r;
    r.T = s.T;
    r.p = p;
    const bool bubble = kind == SaturationKind::Bubble;
    r.rhoL = bubble ? s.rhoBulk : s.rhoIncipient;
    r.rhoV = bubble ? s.rhoIncipient : s.rhoBulk;
    r.x = bubble ? z : s.incipient;
    r.y = bubble ? s.incipient : z;
    return r;
}

double Mixture::density(double T, double p, const double* x, Phase phase, double guess) const
{
    if (phase == Phase::Any) {
        // near or above the critical region: both roots where there are two, the stable one
        // (lower Gibbs energy) chosen
        const double liquid = density(T, p, x, Phase::Liquid, 0);
        double vapour = liquid;
        try {
            vapour = density(T, p, x, Phase::Vapour, 0);
        } catch (const FluidError&) {
            return liquid;
        }
        // Roots equal to within 1e-9 are one root, so no Gibbs comparison is made.
        if (std::abs(vapour / liquid - 1) < 1e-9)
            return liquid;
        return m_model.properties(T, liquid, x).g <= m_model.properties(T, vapour, x).g ? liquid : vapour;
    }
    double rho = guess;
    if (!(rho > 0)) {
        if (phase == Phase::Vapour) {
            // Ideal-gas start for the vapour.
            rho = p / (m_model.R() * T);
        } else {
            double volume = 0;
            for (int i = 0; i < componentCount(); ++i) {
                const PureFluidModel& c = m_model.component(i);
                // The liquid start sums component molar volumes weighted by x. A component at or
                // above its critical temperature uses twice its critical density.
                volume += x[i] / (T < c.Tc ? c.ancillaryLiquidDensity(T) : 2 * c.rhoc);
            }
            rho = 1 / volume;
        }
    }
    // Newton on p(rho); where the slope is not positive (between the spinodals) the liquid
    // moves to higher and the vapour to lower density.
    for (int i = 0; i < 200; ++i) {
        double pr = 0, dpdrho = 0;
        m_model.pressure(T, rho, x, pr, dpdrho);
        // A non-finite pressure ends the loop, and the solve then fails with NoConvergence.
        if (!std::isfinite(pr))
            break;
        if (dpdrho <= 0) {
            // These nudges count against the 200 iterations.
            rho *= phase == Phase::Vapour ? 0.7 : 1.1;
            continue;
        }
        double next = rho - (pr - p) / dpdrho;
        // Each step at most halves or doubles rho, so rho stays positive.
        next = std::clamp(next, 0.5 * rho, 2 * rho);
        if (std::abs(next - rho) <= 1e-10 * rho)
            return next;
        rho = next;
    }
    throw FluidError(FluidStatus::NoConvergence, "mixture density at T = " + number(T) + " K, p = " + number(p) + " kPa did not converge");
}

Composition Mixture::interpolatedK(double towardsBubble, const Composition& z, const MixtureSaturationPoint& bubble, const MixtureSaturationPoint& dew) const
{
    // K = y/x: at the bubble point y is the incipient vapour, at the dew point x the incipient liquid
    const double f = std::isfinite(towardsBubble) ? std::clamp(towardsBubble, 0.0, 1.0) : 0.5;
    Composition K{};
    for (int i = 0; i < componentCount(); ++i) {
        const double lnKb = std::log(bubble.incipient[i] / z[i]);
        const double lnKd = std::log(z[i] / dew.incipient[i]);
        K[i] = std::exp(f * lnKb + (1 - f) * lnKd);
    }
    return K;
}

Mixture::Split Mixture::split(double T, double p, const Composition& z, const Composition& Kstart, const Split* previous, double tolerance)
{
    const int n = componentCount();
    Split s;
    // A previous split's densities seed this split's density solves.
    s.rhoL = previous ? previous->rhoL : 0;
    s.rhoV = previous ? previous->rhoV : 0;
    // the phases for given K: Rachford-Rice, then each phase's density; g = ln fL - ln fV
    auto evaluate = [&](const Composition& K, Split& out) {
        out.beta = rachfordRice(z, K, n);
        double sx = 0, sy = 0;
        for (int i = 0; i < n; ++i) {
            // x and y are renormalised because beta need not zero the Rachford-Rice sum exactly.
            out.x[i] = z[i] / (1 + out.beta * (K[i] - 1));
            out.y[i] = K[i] * out.x[i];
            sx += out.x[i];
            sy += out.y[i];
        }
        for (int i = 0; i < n; ++i) {
            out.x[i] /= sx;
            out.y[i] /= sy;
        }
        // The previous densities in out serve as guesses, so each evaluation starts from the last
        // one.
        out.rhoL = density(T, p, out.x.data(), Phase::Liquid, out.rhoL);
        out.rhoV = density(T, p, out.y.data(), Phase::Vapour, out.rhoV);
        Composition lnfL{}, lnfV{}, g{};
        double pL = 0, pV = 0;
        m_model.fugacities(T, out.rhoL, out.x.data(), lnfL.data(), pL);
        m_model.fugacities(T, out.rhoV, out.y.data(), lnfV.data(), pV);
        for (int i = 0; i < n; ++i)
            g[i] = lnfL[i] - lnfV[i];
        return g;
    };
    // Successive substitution (ln K += g) while it makes good progress, then Newton on ln K
    // with a difference Jacobian: substitution alone can creep along a slow direction.
    Composition K = Kstart;
    Composition g = evaluate(K, s);
    double lastNewtonStep = 1;
    double previousChange = 1e300;
    for (int it = 0; it < 500; ++it) {
        double change = 0;
        for (int i = 0; i < n; ++i)
            change = std::max(change, std::abs(g[i]));
        if (change < tolerance) {
            m_lastK = K;
            return s;
        }
        // Newton only where substitution is slow
        const bool slow = change > 0.05 * previousChange;
        previousChange = change;
        // Newton runs only close to the solution (residual below 1e-4), never on the first pass,
        // and only when substitution is slow.
        if (change < 1e-4 && it >= 1 && slow) {
            Eigen::MatrixXd J(n, n);
            for (int c = 0; c < n; ++c) {
                Composition Kc = K;
                const double h = 1e-7;
                // Column c is a forward difference in ln K_c with step h.
                Kc[c] *= std::exp(h);
                // A copy, so the perturbed evaluation does not move the densities held in s.
                Split sc = s;
                const Composition gc = evaluate(Kc, sc);
                for (int r = 0; r < n; ++r)
                    J(r, c) = (gc[r] - g[r]) / h;
            }
            Eigen::VectorXd rhs(n);
            for (int i = 0; i < n; ++i)
                rhs[i] = -g[i];
            const Eigen::VectorXd step = J.partialPivLu().solve(rhs);
            // A non-finite Newton step falls through to a substitution step.
            if (step.allFinite()) {
                for (int i = 0; i < n; ++i)
                    K[i] *= std::exp(step[i]);
                g = evaluate(K, s);
                // near an azeotrope every K is close to 1 and the split hangs on their last
                // digits: converge them to rounding, or until the steps stop shrinking there
                const double size = step.cwiseAbs().maxCoeff();
                // The split stops when the step is below 1e-13, or below 1e-10 while shrinking by
                // less than the factor 0.3. For example, steps of 5e-11 and then 2e-11 stop.
                if (size < 1e-13 || (size < 1e-10 && size > 0.3 * lastNewtonStep)) {
                    m_lastK = K;
                    return s;
                }
                lastNewtonStep = size;
                continue;
            }
        }
        // Substitution: ln K_i += ln fL_i - ln fV_i.
        for (int i = 0; i < n; ++i)
            K[i] *= std::exp(g[i]);
        g = evaluate(K, s);
    }
    throw FluidError(FluidStatus::NoConvergence, "two-phase split at T = " + number(T) + " K, p = " + number(p) + " kPa did not converge");
}

FlashResult Mixture::singlePhase(double T, double rho, const Composition& z, Phase phase) const
{
    const StateProperties st = m_model.properties(T, rho, z.data());
    // one rule for the label whichever flash found the state: beyond the traced bubble and dew
    // curves supercritical, else liquid above the bubble pressure and vapour below
    for (const Curves& c : m_curves) {
        // Only the cached curves of this exact composition relabel the state; without them the
        // caller's phase is kept.
        if (c.z != z)
            continue;
        if (T > std::min(c.bubble->Tmax(), c.dew->Tmax()) || st.p > std::min(c.bubble->pMax(), c.dew->pMax()))
            phase = Phase::Any;
        else
            phase = st.p > c.bubble->estimateAtT(T).p ? Phase::Liquid : Phase::Vapour;
    }
    FlashResult r;
    r.T = T;
    r.p = st.p;
    r.rho = r.rhoL = r.rhoV = rho;
    r.x = r.y = z;
    // Single-phase states carry the sentinel qualities rather than a fraction.
    r.q = phase == Phase::Liquid ? qualitySubcooled : phase == Phase::Vapour ? qualitySuperheated : qualitySupercritical;
    r.u = st.u;
    r.h = st.h;
    r.s = st.s;
    r.cv = st.cv;
    r.cp = st.cp;
    r.w = st.w;
    return r;
}

FlashResult Mixture::twoPhase(double T, double p, const Split& s) const
{
    const StateProperties l = m_model.properties(T, s.rhoL, s.x.data());
    const StateProperties v = m_model.properties(T, s.rhoV, s.y.data());
    const double q = s.beta;
    FlashResult r;
    r.T = T;
    r.p = p;
    r.rhoL = s.rhoL;
    r.rhoV = s.rhoV;
    // q is the vapour mole fraction beta, so the molar volumes mix linearly. For example, rhoL =
    // 10, rhoV = 1 and q = 0.5 give 1/rho = 0.55, so rho is about 1.82.
    r.rho = 1 / ((1 - q) / s.rhoL + q / s.rhoV);
    r.x = s.x;
    r.y = s.y;
    r.q = q;
    r.u = (1 - q) * l.u + q * v.u;
    r.h = (1 - q) * l.h + q * v.h;
    r.s = (1 - q) * l.s + q * v.s;
    // cv, cp and w are not given for a two-phase state.
    r.cv = r.cp = r.w = undefinedProperty;
    return r;
}

FlashResult Mixture::flashTP(double T, double p, std::span<const double> zIn)
{
    checkTemperature(T);
    checkPressure(p);
    const Composition z = normalised(zIn);
    const Curves& curves = curvesFor(z);
    const bool traced = T <= curves.bubble->Tmax() && T <= curves.dew->Tmax();
    if (traced) {
        const MixtureSaturationPoint bubbleEstimate = curves.bubble->estimateAtT(T);
        const MixtureSaturationPoint dewEstimate = curves.dew->estimateAtT(T);
        // The fits alone settle states clearly above the bubble line or clearly below the dew
        // line; the band between them goes to the exact points.
        if (p > bubbleEstimate.p * (1 + fitTrust))
            return singlePhase(T, density(T, p, z.data(), Phase::Liquid, bubbleEstimate.rhoBulk), z, Phase::Liquid);
        if (p < dewEstimate.p * (1 - fitTrust))
            return singlePhase(T, density(T, p, z.data(), Phase::Vapour, 0), z, Phase::Vapour);
    }
    // above the traced curves the dew pressure only rises: below its last value, one phase
    MixtureSaturationPoint bubble, dew;
    // Untraced and below the curves' highest pressure means one phase; so does having no exact
    // points.
    if ((!traced && p < std::min(curves.bubble->pMax(), curves.dew->pMax())) || !exactPoints(SaturationSpec::Temperature, T, z, bubble, dew))
        return singlePhase(T, density(T, p, z.data(), Phase::Any, 0), z, Phase::Any);
    // At the bubble pressure the liquid is returned with q = 0, along with its incipient vapour
    // and that vapour's density.
    if (std::abs(p / bubble.p - 1) <= saturationTolerance) {
        FlashResult r = singlePhase(T, bubble.rhoBulk, z, Phase::Liquid);
        r.q = 0;
        r.y = bubble.incipient;
        r.rhoV = bubble.rhoIncipient;
        return r;
    }
    if (p > bubble.p)
        return singlePhase(T, density(T, p, z.data(), Phase::Liquid, bubble.rhoBulk), z, Phase::Liquid);
    // The dew-point vapour density, scaled by p/p_dew as for an ideal gas, is the start.
    if (p <= dew.p)
        return singlePhase(T, density(T, p, z.data(), Phase::Vapour, dew.rhoBulk * p / dew.p), z, Phase::Vapour);
    // The position in ln p between the dew and bubble pressures. For example, dew 100 kPa, bubble
    // 400 kPa and p = 200 kPa give 0.5.
    const double towardsBubble = (std::log(p) - std::log(dew.p)) / (std::log(bubble.p) - std::log(dew.p));
    return twoPhase(T, p, split(T, p, z, interpolatedK(towardsBubble, z, bubble, dew), nullptr, splitTolerance));
}

// Newton in T at fixed p, using cp as dh/dT or cp/T as ds/dT. The sign of each residual narrows
// [Tlo, Thi], and a guess outside them is replaced by the midpoint. It returns when the step is
// below 1e-12 of T and lands inside the bracket. It also returns when the bracket has collapsed
// after residuals of both signs were seen. Otherwise it throws StateOutOfRange.
FlashResult Mixture::solveSinglePhaseT(double p, double value, Target target, const Composition& z, Phase phase, double Tlo, double Thi, double T)
{
    auto valueOf = [&](const StateProperties& st) { return target == Target::Enthalpy ? st.h : st.s; };
    auto slopeOf = [&](const StateProperties& st) { return target == Target::Enthalpy ? st.cp : st.cp / st.T; };
    double rho = 0;
    bool loChecked = false, hiChecked = false;
    for (int i = 0; i < 200; ++i) {
        if (!(T > Tlo && T < Thi))
            T = 0.5 * (Tlo + Thi);
        // The previous density is the guess for the next temperature.
        rho = density(T, p, z.data(), phase, rho);
        const StateProperties st = m_model.properties(T, rho, z.data());
        const double r = valueOf(st) - value;
        (r < 0 ? Tlo : Thi) = T;
        (r < 0 ? loChecked : hiChecked) = true;
        const double next = T - r / slopeOf(st);
        if (std::abs(next - T) <= 1e-12 * T && next > Tlo && next < Thi)
            return singlePhase(next, density(next, p, z.data(), phase, rho), z, phase);
        if (Thi - Tlo <= 1e-13 * Thi) {
            if (!loChecked || !hiChecked)
                break;
            return singlePhase(T, rho, z, phase);
        }
        T = next;
    }
    throw FluidError(FluidStatus::StateOutOfRange, std::string(target == Target::Enthalpy ? "enthalpy " : "entropy ") + number(value) + " at p = " + number(p) + " kPa is outside the range of the mixture");
}

FlashResult Mixture::solveAtPressure(double p, double value, Target target, const Composition& z)
{
    checkPressure(p);
    requireFinite(value, target == Target::Enthalpy ? "enthalpy" : "entropy");
    auto valueOf = [&](const StateProperties& st) { return target == Target::Enthalpy ? st.h : st.s; };
    const Curves& curves = curvesFor(z);
    const bool traced = p < std::min(curves.bubble->pMax(), curves.dew->pMax());
    // Clearly superheated or subcooled states are told from the fitted curves alone (the
    // single-phase solution does not depend on them); the exact points decide the rest.
    auto slopeOf = [&](const StateProperties& st) { return target == Target::Enthalpy ? st.cp : st.cp / st.T; };
    // Absolute plus relative margin. For example, a value of 400 gives 0.041.
    const double margin = 1e-4 * std::abs(value) + 1e-3;
    if (traced) {
        const double T = curves.dew->estimateTemperature(p);
        const StateProperties v = m_model.properties(T, curves.dew->estimateAtT(T).rhoBulk, z.data());
        if (value > valueOf(v) + margin)
            return solveSinglePhaseT(p, value, target, z, Phase::Vapour, T - 0.01, m_Tmax, T + (value - valueOf(v)) / slopeOf(v));
    }
    if (traced) {
        const double T = curves.bubble->estimateTemperature(p);
        const StateProperties l = m_model.properties(T, curves.bubble->estimateAtT(T).rhoBulk, z.data());
        if (value < valueOf(l) - margin)
            return solveSinglePhaseT(p, value, target, z, Phase::Liquid, m_Tmin, T + 0.01, T + (value - valueOf(l)) / slopeOf(l));
    }
    MixtureSaturationPoint bubble, dew;
    // Without exact points the state is one phase, searched over the whole temperature range.
    if (!exactPoints(SaturationSpec::Pressure, p, z, bubble, dew))
        return solveSinglePhaseT(p, value, target, z, Phase::Any, m_Tmin, m_Tmax, 0.5 * (m_Tmin + m_Tmax));
    const StateProperties l = m_model.properties(bubble.T, bubble.rhoBulk, z.data());
    const StateProperties v = m_model.properties(dew.T, dew.rhoBulk, z.data());
    const double vl = valueOf(l), vv = valueOf(v);
    if (value <= vl)
        return solveSinglePhaseT(p, value, target, z, Phase::Liquid, m_Tmin, bubble.T, bubble.T + (value - vl) / slopeOf(l));
    if (value >= vv)
        return solveSinglePhaseT(p, value, target, z, Phase::Vapour, dew.T, m_Tmax, dew.T + (value - vv) / slopeOf(v));
    // inside the glide h (or s) of the split state rises with T from the bubble to the dew point
    return searchGlide(bubble.T, dew.T, vl - value, vv - value, std::abs(value), [&](double T, double tolerance, const Split* warm) {
        // A warm start reuses the K of the previous converged split. Otherwise K is interpolated
        // by position in T, where bubble.T gives the bubble-point K.
        const Composition K = warm ? m_lastK : interpolatedK((dew.T - T) / (dew.T - bubble.T), z, bubble, dew);
        const Split sp = split(T, p, z, K, warm, tolerance);
        const FlashResult r = twoPhase(T, p, sp);
        return std::make_tuple(sp, r, (target == Target::Enthalpy ? r.h : r.s) - value);
    });
}

// step returns the split, its flash result and the residual at x. Each split it makes starts from
// the one before.
FlashResult Mixture::searchGlide(double a, double b, double fa, double fb, double valueScale, const GlideStep& step)
{
    // The secant method on the variable, kept inside the bracket [a, b] (regula falsi where a
    // secant step leaves it); each step an exact split that starts from the previous one.
    double x0 = a, f0 = fa, x1 = b, f1 = fb;
    const double width = std::abs(b - a);
    Split current;
    bool haveSplit = false;
    for (int it = 0; it < 100; ++it) {
        double x = x1 - f1 * (x1 - x0) / (f1 - f0);
        if (!(x > std::min(a, b) && x < std::max(a, b)))
            x = a - fa * (b - a) / (fb - fa);
        if (!(x > std::min(a, b) && x < std::max(a, b)))
            x = 0.5 * (a + b);
        auto [sp, r, f] = step(x, splitTolerance, haveSplit ? &current : nullptr);
        current = sp;
        haveSplit = true;
        // The slope of the last secant segment gives the Newton-size correction f/slope.
        const double slope = (f - f1) / (x - x1);
        // resolved to 1e-10 of the variable and to 1e-9 of the glide (narrow near an azeotrope)
        const double resolution = std::min(1e-10 * std::max(std::abs(x), 1.0), 1e-9 * width);
        // converged when both the correction and the residual are negligible; near an
        // azeotrope the residual has a floor set by the split's own rounding
        const bool atRounding = std::abs(x - x1) <= 8 * std::numeric_limits<double>::epsilon() * std::abs(x);
        // It also stops when the bracket has shrunk below a hundredth of the resolution.
        if (f == 0 || atRounding || (std::abs(f / slope) <= resolution && std::abs(f) <= 1e-9 * valueScale) ||
            std::abs(b - a) <= 1e-2 * resolution)
            return r;
        // The end whose residual has the same sign as f is replaced, so [a, b] keeps a sign
        // change.
        if ((f < 0) == (fa < 0)) {
            a = x;
            fa = f;
        } else {
            b = x;
            fb = f;
        }
        x0 = x1;
        f0 = f1;
        x1 = x;
        f1 = f;
    }
    // After 100 steps the final bracket is reported.
    throw FluidError(FluidStatus::NoConvergence, "two-phase state between " + number(a) + " and " + number(b) + " did not converge");
}

FlashResult Mixture::flashPH(double p, double h, std::span<const double> z)
{
    return solveAtPressure(p, h, Target::Enthalpy, normalised(z));
}

FlashResult Mixture::flashPS(double p, double s, std::span<const double> z)
{
    return solveAtPressure(p, s, Target::Entropy, normalised(z));
}

// The root flag is ignored.
FlashResult Mixture::flashTS(double T, double s, std::span<const double> zIn, bool)
{
    // entropy falls monotonically with density (and with p) at constant T for these blends,
    // so each T and s has one state and the root flag has no choice to make
    checkTemperature(T);
    requireFinite(s, "entropy");
    const Composition z = normalised(zIn);
    auto minusEntropyAt = [&](const Composition& x) {
        // x is captured by value; T is captured by reference.
        return [&, x](double rho, double& v, double& slope) {
            const StateProperties st = m_model.properties(T, rho, x.data());
            v = -st.s;
            slope = -st.dsdrho_T();
        };
    };
    const double inf = std::numeric_limits<double>::infinity();
    auto single = [&](double lo, double hi, double guess, Phase phase) {
        // solveDensity works on -s, which rises with density, between the bounds lo and hi.
        const double rho = solveDensity(minusEntropyAt(z), -s, lo, hi, guess);
        FlashResult r = singlePhase(T, rho, z, phase);
        // The negated comparison also refuses a non-finite pressure.
        if (!(r.p <= m_pmax))
            throw FluidError(FluidStatus::StateOutOfRange, "entropy " + number(s) + " at T = " + number(T) + " K gives a pressure above the limit of the mixture");
        return r;
    };
    MixtureSaturationPoint bubble, dew;
    if (!exactPoints(SaturationSpec::Temperature, T, z, bubble, dew))
        return single(0, inf, m_model.component(0).rhoc, Phase::Any);
    const double sL = m_model.properties(T, bubble.rhoBulk, z.data()).s;
    const double sV = m_model.properties(T, dew.rhoBulk, z.data()).s;
    if (s >= sV)
        return single(0, dew.rhoBulk, dew.rhoBulk * std::exp((sV - s) / m_model.R()), Phase::Vapour);
    if (s <= sL)
        return single(bubble.rhoBulk, inf, bubble.rhoBulk * 1.01, Phase::Liquid);
    // inside the glide s falls as ln p rises from the dew to the bubble point
    return searchGlide(std::log(bubble.p), std::log(dew.p), sL - s, sV - s, std::abs(s), [&](double lnp, double tolerance, const Split* warm) {
        const double p = std::exp(lnp);
        const double towardsBubble = (lnp - std::log(dew.p)) / (std::log(bubble.p) - std::log(dew.p));
        const Split sp = split(T, p, z, warm ? m_lastK : interpolatedK(towardsBubble, z, bubble, dew), warm, tolerance);
        const FlashResult r = twoPhase(T, p, sp);
        return std::make_tuple(sp, r, r.s - s);
    });
}

} // namespace fluids
