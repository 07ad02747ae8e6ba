#include "fluids/PureFluid.h"

#include "fluids/CriticalPoint.h"
#include "fluids/DensitySolver.h"
#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace fluids {

namespace {

constexpr double IIRTemperature = 273.15;
// Where p is this close to the saturation pressure the TP flash takes the saturated liquid.
constexpr double saturationTolerance = 1e-9;
// Below this distance from the fitted saturation pressure the phase is decided exactly.
constexpr double fitTrust = 1e-6;

} // namespace

PureFluid::PureFluid(PureFluidModel model) : m_model(std::move(model))
{
    const CriticalPoint critical = findCriticalPoint(m_model);
    m_model.Tc = critical.T;
    m_model.pc = critical.p;
    m_model.rhoc = critical.rho;
    m_curve = std::make_unique<SaturationCurve>(m_model);
    applyDefaultReference();
}

void PureFluid::applyDefaultReference()
{
    if (m_model.defaultReference != PureFluidModel::DefaultReference::IIR)
        return;
    const PureSaturationPoint sat = saturationPointAtT(IIRTemperature);
    const StateProperties liquid = m_model.properties(IIRTemperature, sat.rhoL);
    // h = 200 kJ/kg and s = 1 kJ/(kg K); J/mol = kJ/kg * g/mol
    const double dh = 200 * m_model.molarMass - liquid.h, ds = 1 * m_model.molarMass - liquid.s;
    if (!std::isfinite(dh) || !std::isfinite(ds))
        throw FluidError(FluidStatus::FileUnreadable, "the default reference state of the equation is not a finite h and s");
    m_model.shiftReference(dh, ds);
}

void PureFluid::checkTemperature(double T) const
{
    requireFinite(T, "temperature");
    if (T < m_model.Tmin)
        throw FluidError(FluidStatus::TemperatureOutOfRange, "temperature " + number(T) + " K is below the triple point of " + m_model.name + " (" + number(m_model.Tmin) + " K)");
    if (T > m_model.Tmax)
        throw FluidError(FluidStatus::TemperatureOutOfRange, "temperature " + number(T) + " K is above the upper limit of " + m_model.name + " (" + number(m_model.Tmax) + " K)");
}

void PureFluid::checkPressure(double p) const
{
    requireFinite(p, "pressure");
    if (p <= 0)
        throw FluidError(FluidStatus::PressureOutOfRange, "pressure " + number(p) + " kPa is not positive");
    if (p > m_model.pmax)
        throw FluidError(FluidStatus::PressureOutOfRange, "pressure " + number(p) + " kPa is above the upper limit of " + m_model.name + " (" + number(m_model.pmax) + " kPa)");
}

void PureFluid::checkSaturationTemperature(double T) const
{
    checkTemperature(T);
    if (T > m_model.Tc)
        throw FluidError(FluidStatus::TemperatureOutOfRange, "temperature " + number(T) + " K is above the critical temperature of " + m_model.name + " (" + number(m_model.Tc) + " K)");
}

void PureFluid::checkSaturationPressure(double p) const
{
    checkPressure(p);
    if (p < m_curve->pressureAtMinimum() * (1 - 1e-12))
        throw FluidError(FluidStatus::PressureOutOfRange, "pressure " + number(p) + " kPa is below the triple-point pressure of " + m_model.name);
    if (p > m_model.pc)
        throw FluidError(FluidStatus::PressureOutOfRange, "pressure " + number(p) + " kPa is above the critical pressure of " + m_model.name);
}

PureSaturationPoint PureFluid::saturationAtTemperature(double T)
{
    checkSaturationTemperature(T);
    if (const std::optional<PureSaturationPoint> sat = m_curve->atT(T))
        return *sat;
    return saturationPointAtT(T);
}

PureSaturationPoint PureFluid::saturationAtPressure(double p)
{
    checkSaturationPressure(p);
    if (const std::optional<PureSaturationPoint> sat = m_curve->atP(p))
        return *sat;
    return saturationPointAtP(p);
}

PureSaturationPoint PureFluid::saturationPointAtT(double T)
{
    for (const CacheEntry& e : m_cacheT)
        if (e.key == T)
            return e.point;
    checkSaturationTemperature(T);
    const PureSaturationPoint start = m_curve->estimateAtT(T);
    const PureSaturationPoint sat = solvePureSaturationAtT(m_model, T, start.rhoL, start.rhoV);
    m_cacheT[m_nextT] = {T, sat};
    m_nextT = (m_nextT + 1) % int(m_cacheT.size());
    return sat;
}

PureSaturationPoint PureFluid::saturationPointAtP(double p)
{
    for (const CacheEntry& e : m_cacheP)
        if (e.key == p)
            return e.point;
    checkSaturationPressure(p);
    // Newton on ln p(T): each step an exact equilibrium at T, the slope from the fitted curve.
    double T = std::max(m_curve->estimateTemperature(p), m_model.Tmin);
    PureSaturationPoint start = m_curve->estimateAtT(T);
    auto remember = [&](const PureSaturationPoint& sat) {
        m_cacheP[m_nextP] = {p, sat};
        m_nextP = (m_nextP + 1) % int(m_cacheP.size());
        return sat;
    };
    for (int i = 0; i < 50; ++i) {
        PureSaturationPoint sat = solvePureSaturationAtT(m_model, T, start.rhoL, start.rhoV);
        const double step = (std::log(p) - std::log(sat.p)) / m_curve->slopeLnP(T);
        if (std::abs(step) <= 1e-13 * T || (T + step > m_model.Tc && std::abs(step) < 1e-9 * T))
            return remember(sat);
        // A last step this small is taken along the curve's slopes: what it leaves is of the
        // order of step^2 and of the slopes' own error times step, both below rounding.
        double slopeL = 0, slopeV = 0;
        if (std::abs(step) <= 1e-9 * T && m_curve->densitySlopes(T, slopeL, slopeV)) {
            sat.T = T + step;
            sat.p = p;
            sat.rhoL *= 1 + slopeL * step;
            sat.rhoV *= 1 + slopeV * step;
            return remember(sat);
        }
        T = std::clamp(T + step, m_model.Tmin, m_model.Tc);
        start = sat;
    }
    throw FluidError(FluidStatus::NoConvergence, "saturation of " + m_model.name + " at p = " + number(p) + " kPa did not converge");
}

SaturationResult PureFluid::saturationAtT(double T, std::span<const double>, SaturationKind)
{
    const PureSaturationPoint sat = saturationAtTemperature(T);
    SaturationResult r;
    r.T = sat.T;
    r.p = sat.p;
    r.rhoL = sat.rhoL;
    r.rhoV = sat.rhoV;
    r.x[0] = r.y[0] = 1;
    return r;
}

SaturationResult PureFluid::saturationAtP(double p, std::span<const double>, SaturationKind)
{
    const PureSaturationPoint sat = saturationAtPressure(p);
    SaturationResult r;
    r.T = sat.T;
    r.p = p;
    r.rhoL = sat.rhoL;
    r.rhoV = sat.rhoV;
    r.x[0] = r.y[0] = 1;
    return r;
}

double PureFluid::densityIn(Phase phase, double T, double p, double guess) const
{
    auto pressureAt = [&](double rho, double& pr, double& dpdrho) { m_model.pressure(T, rho, pr, dpdrho); };
    const double inf = std::numeric_limits<double>::infinity();
    const bool subcritical = T < m_model.Tc;
    if (phase == Phase::Vapour && subcritical) {
        // below the saturated vapour density p rises monotonically; the ideal-gas density
        // lies under the root, where Newton's steps approach it from below
        const double hi = m_curve->estimateAtT(T).rhoV * (1 + fitTrust);
        return solveDensity(pressureAt, p, 0, hi, guess > 0 ? guess : p / (m_model.R * T));
    }
    if (phase == Phase::Liquid && subcritical) {
        const double rhoL = m_curve->estimateAtT(T).rhoL;
        return solveDensity(pressureAt, p, rhoL * (1 - fitTrust), inf, guess > 0 ? guess : rhoL);
    }
    if (guess <= 0)
        guess = p < m_model.pc ? p / (m_model.R * T) : 2 * m_model.rhoc;
    return solveDensity(pressureAt, p, 0, inf, guess);
}

FlashResult PureFluid::singlePhase(const StateProperties& st, Phase phase) const
{
    FlashResult r;
    r.T = st.T;
    r.p = st.p;
    r.rho = r.rhoL = r.rhoV = st.rho;
    r.x[0] = r.y[0] = 1;
    r.q = phase == Phase::Liquid ? qualitySubcooled : phase == Phase::Vapour ? qualitySuperheated : qualitySupercritical;
    r.u = st.u;
    r.h = st.h;
    r.s = st.s;
    r.cv = st.cv;
    r.cp = st.cp;
    r.w = st.w;
    return r;
}

FlashResult PureFluid::twoPhase(const PureSaturationPoint& sat, const StateProperties& l, const StateProperties& v, double q)
{
    FlashResult r;
    r.T = sat.T;
    r.p = sat.p;
    r.rhoL = sat.rhoL;
    r.rhoV = sat.rhoV;
    r.rho = 1 / ((1 - q) / sat.rhoL + q / sat.rhoV);
    r.x[0] = r.y[0] = 1;
    r.q = q;
    r.u = (1 - q) * l.u + q * v.u;
    r.h = (1 - q) * l.h + q * v.h;
    r.s = (1 - q) * l.s + q * v.s;
    r.cv = r.cp = r.w = undefinedProperty;
    return r;
}

FlashResult PureFluid::flashTP(double T, double p, std::span<const double>)
{
    checkTemperature(T);
    checkPressure(p);
    if (T >= m_model.Tc) {
        const double rho = densityIn(Phase::Any, T, p, 0);
        return singlePhase(m_model.properties(T, rho), Phase::Any);
    }
    // the fits are trusted to fitTrust; within 1e-4 Tc of Tc (a scaling law there) never
    PureSaturationPoint sat = m_curve->estimateAtT(T);
    if (std::abs(p / sat.p - 1) <= fitTrust || T > m_model.Tc * (1 - 1e-4)) {
        sat = saturationPointAtT(T);
        if (std::abs(p / sat.p - 1) <= saturationTolerance) {
            FlashResult r = singlePhase(m_model.properties(T, sat.rhoL), Phase::Liquid);
            r.q = 0;
            r.rhoV = sat.rhoV;
            return r;
        }
        auto pressureAt = [&](double rho, double& pr, double& dpdrho) { m_model.pressure(T, rho, pr, dpdrho); };
        const double rho = p > sat.p ? solveDensity(pressureAt, p, sat.rhoL, std::numeric_limits<double>::infinity(), sat.rhoL)
                                     : solveDensity(pressureAt, p, 0, sat.rhoV, sat.rhoV * p / sat.p);
        return singlePhase(m_model.properties(T, rho), p > sat.p ? Phase::Liquid : Phase::Vapour);
    }
    const Phase phase = p > sat.p ? Phase::Liquid : Phase::Vapour;
    return singlePhase(m_model.properties(T, densityIn(phase, T, p, 0)), phase);
}

FlashResult PureFluid::solveAtPressure(double p, double value, Target target)
{
    checkPressure(p);
    requireFinite(value, target == Target::Enthalpy ? "enthalpy" : "entropy");
    auto valueOf = [&](const StateProperties& st) { return target == Target::Enthalpy ? st.h : st.s; };
    // d(value)/dT at constant p
    auto slopeOf = [&](const StateProperties& st) { return target == Target::Enthalpy ? st.cp : st.cp / st.T; };

    Phase phase = Phase::Any;
    double Tlo = m_model.Tmin, Thi = m_model.Tmax, T = 0;
    // The density at T is guessed along the isobar from the last state, rho + (drho/dT)_p (T - Tlast);
    // the change of the slope between the last two states gives the Newton step its curvature.
    double rho = 0, Tlast = 0, drhodT = 0, slopeLast = std::numeric_limits<double>::quiet_NaN();
    auto followIsobar = [&](const StateProperties& st) {
        rho = st.rho;
        Tlast = st.T;
        drhodT = -st.dpdT_rho / st.dpdrho_T;
        slopeLast = slopeOf(st);
    };
    auto densityGuess = [&](double at) {
        const double guess = rho + drhodT * (at - Tlast);
        return std::isfinite(guess) && guess > 0 ? guess : rho;
    };
    if (p < m_model.pc) {
        const PureSaturationPoint sat = saturationAtPressure(p);
        const StateProperties v = m_model.properties(sat.T, sat.rhoV);
        const double vv = valueOf(v);
        // Clearly above the saturated vapour (ten times the two-phase edge below, with the latent
        // change from Clausius-Clapeyron, dh = T dv dp/dT and ds = dh/T) the liquid is not needed.
        auto latent = [&] { return (1 / sat.rhoV - 1 / sat.rhoL) * sat.p * m_curve->slopeLnP(sat.T) * (target == Target::Enthalpy ? sat.T : 1); };
        const bool vapour = value > vv && value > vv + 1e-11 * latent();
        const StateProperties l = vapour ? StateProperties{} : m_model.properties(sat.T, sat.rhoL);
        const double vl = valueOf(l);
        // the saturated states themselves belong to the two-phase answer, within rounding
        const double edge = 1e-12 * (vv - vl);
        if (!vapour && value >= vl - edge && value <= vv + edge)
            return twoPhase(sat, l, v, std::clamp((value - vl) / (vv - vl), 0.0, 1.0));
        if (value > vv) {
            phase = Phase::Vapour;
            Tlo = sat.T;
            T = sat.T + (value - vv) / slopeOf(v);
            followIsobar(v);
        } else {
            phase = Phase::Liquid;
            Thi = sat.T;
            T = sat.T + (value - vl) / slopeOf(l);
            followIsobar(l);
        }
    } else {
        T = std::max(m_model.Tc, Tlo);
    }
    // Safeguarded Newton on T at constant p; the density follows in the known phase
    // (above the critical pressure: compressed liquid below Tc, supercritical above).
    bool loChecked = false, hiChecked = false;
    for (int i = 0; i < 200; ++i) {
        if (!(T > Tlo && T < Thi))
            T = 0.5 * (Tlo + Thi);
        const Phase here = phase != Phase::Any ? phase : T < m_model.Tc ? Phase::Liquid : Phase::Any;
        const StateProperties st = m_model.properties(T, densityIn(here, T, p, densityGuess(T)));
        const double slope = slopeOf(st);
        const double curvature = (slope - slopeLast) / (T - Tlast);
        followIsobar(st);
        const double r = valueOf(st) - value;
        (r < 0 ? Tlo : Thi) = T;
        (r < 0 ? loChecked : hiChecked) = true;
        const double newton = -r / slope;
        const double curved = -r / (slope + 0.5 * curvature * newton);
        const double step = std::isfinite(curved) && curved * newton > 0 ? curved : newton;
        const double next = T + step;
        // What a step leaves is of the order of (slope'/slope) step^2: under 1e-12 K after a step
        // of 1e-10 T even where cp changes fastest, near the critical point; a step of up to 1e-6 T
        // is the last one where the measured curvature says so.
        const bool last = std::abs(step) <= 1e-10 * T || (std::abs(step) <= 1e-6 * T && std::abs(curvature / slope) * step * step <= 1e-14 * T);
        if (last && next > Tlo && next < Thi) {
            const Phase there = phase != Phase::Any ? phase : next < m_model.Tc ? Phase::Liquid : Phase::Any;
            return singlePhase(m_model.properties(next, densityIn(there, next, p, densityGuess(next))), there);
        }
        if (Thi - Tlo <= 1e-13 * Thi) {
            if (!loChecked || !hiChecked)
                break;
            return singlePhase(st, here);
        }
        T = next;
    }
    throw FluidError(FluidStatus::StateOutOfRange, std::string(target == Target::Enthalpy ? "enthalpy " : "entropy ") + number(value) + " at p = " + number(p) + " kPa is outside the range of " + m_model.name);
}

FlashResult PureFluid::flashPH(double p, double h, std::span<const double>)
{
    return solveAtPressure(p, h, Target::Enthalpy);
}

FlashResult PureFluid::flashPS(double p, double s, std::span<const double>)
{
    return solveAtPressure(p, s, Target::Entropy);
}

FlashResult PureFluid::flashTS(double T, double s, std::span<const double>, bool)
{
    // For these fluids s falls monotonically with density at constant T, so there is one
    // root in each phase region and the root flag has no choice to make.
    checkTemperature(T);
    requireFinite(s, "entropy");
    auto minusEntropyAt = [&](double rho, double& v, double& slope) {
        const StateProperties st = m_model.properties(T, rho);
        v = -st.s;
        slope = -st.dsdrho_T();
    };
    const double inf = std::numeric_limits<double>::infinity();
    double lo = 0, hi = inf, guess = m_model.rhoc;
    Phase phase = Phase::Any;
    if (T < m_model.Tc) {
        const PureSaturationPoint sat = saturationPointAtT(T);
        const StateProperties l = m_model.properties(T, sat.rhoL);
        const StateProperties v = m_model.properties(T, sat.rhoV);
        const double sl = l.s, sv = v.s;
        const double edge = 1e-12 * (sv - sl);
        if (s >= sl - edge && s <= sv + edge)
            return twoPhase(sat, l, v, std::clamp((s - sl) / (sv - sl), 0.0, 1.0));
        if (s > sv) {
            phase = Phase::Vapour;
            hi = sat.rhoV;
            guess = sat.rhoV * std::exp((sv - s) / m_model.R);
        } else {
            phase = Phase::Liquid;
            lo = sat.rhoL;
            guess = sat.rhoL * 1.01;
        }
    }
    const double rho = solveDensity(minusEntropyAt, -s, lo, hi, guess);
    const StateProperties st = m_model.properties(T, rho);
    if (st.p > m_model.pmax || !std::isfinite(st.p))
        throw FluidError(FluidStatus::StateOutOfRange, "entropy " + number(s) + " at T = " + number(T) + " K gives a pressure above the limit of " + m_model.name);
    return singlePhase(st, phase);
}

} // namespace fluids
