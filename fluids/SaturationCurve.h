#pragma once

#include "fluids/Chebyshev.h"
#include "fluids/PureSaturation.h"

#include <optional>
#include <vector>

namespace fluids {

// Chebyshev expansions of ln p, ln rhoL and ln rhoV against u = ln(1 - T/Tc), fitted from the
// exact equilibrium when a fluid is loaded; in u the near-critical power laws are smooth.
// Two sets: coarse ones (about 1e-10) start the exact solution, and within 1e-4 Tc of the
// critical point a scaling law continues them; fine ones answer instead of the exact solution
// wherever they were found to agree with it to a few 1e-13 (atT, atP).
class SaturationCurve {
public:
    explicit SaturationCurve(const PureFluidModel& model);

    // The saturation state at T from the fine expansions; none where they do not answer.
    std::optional<PureSaturationPoint> atT(double T) const;
    // The same at p, the pressure expansion inverted on the series itself.
    std::optional<PureSaturationPoint> atP(double p) const;
    // The expansions reach from Tmin to here; the fine ones answer in parts of that range.
    double reach() const { return m_edge.T; }

    // Estimated saturation state at T; Tmin <= T <= Tc.
    PureSaturationPoint estimateAtT(double T) const;
    // Estimated saturation temperature at p; p(Tmin) <= p <= pc.
    double estimateTemperature(double p) const;
    // d ln p / dT along the curve, from the fit (near Tc from the scaling law).
    double slopeLnP(double T) const;
    // d ln rhoL / dT and d ln rhoV / dT from the fits; false within 1e-4 Tc of Tc.
    bool densitySlopes(double T, double& lnRhoL, double& lnRhoV) const;
    double pressureAtMinimum() const { return m_pMin; }

private:
    struct Interval {
        double uLow, uHigh;     // u range (uLow < uHigh)
        double lnpLow, lnpHigh; // ln p at uLow (higher T) and uHigh
        double slopeLow, slopeHigh; // d ln p / du there
        Chebyshev lnp, lnRhoL, lnRhoV;
        bool answers = false; // agrees with the exact solution to the tolerance
    };
    // Intervals of equal width in u, from the lowest temperature towards Tc.
    struct Expansion {
        std::vector<Interval> intervals;
        double width = 0;
        const Interval& atU(double u) const;
        const Interval& atPressure(double lnp) const;
    };
    const PureFluidModel& m_model;
    Expansion m_start;  // starts the exact solution
    Expansion m_answer; // answers where it agrees with it
    double m_uMax = 0;
    double m_uMin = 0;
    double m_pMin = 0;
    double m_answerPMin = 0, m_answerPMax = 0;
    PureSaturationPoint m_edge; // the fits' end nearest to Tc
    double m_edgeSlope = 0;     // d ln p / dT there

    Expansion trace(double width, int degree, int nodes) const;
    bool agreesWithExact(const Interval& in) const;
    PureSaturationPoint ancillaryEstimate(double T) const;
    PureSaturationPoint evaluate(const Interval& in, double u, double T) const;
    // The u where the interval's ln p expansion equals lnp, from u, to the given step in u.
    static double solveForU(const Interval& in, double lnp, double u, double tolerance, double margin);
};

} // namespace fluids
