#pragma once

#include "fluids/Chebyshev.h"
#include "fluids/PureSaturation.h"

#include <vector>

namespace fluids {

// Chebyshev expansions of ln p, ln rhoL and ln rhoV against u = ln(1 - T/Tc), fitted from the
// exact equilibrium when a fluid is loaded. In u the near-critical power laws are smooth, so a
// few short intervals reach about 1e-10. Within 1e-4 Tc of the critical point a scaling law
// continues them. They only start the exact solution, never replace it.
class SaturationCurve {
public:
    explicit SaturationCurve(const PureFluidModel& model);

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
        Chebyshev lnp, lnRhoL, lnRhoV;
    };
    const PureFluidModel& m_model;
    std::vector<Interval> m_intervals; // from the triple point (largest u) towards Tc
    double m_uMax = 0;
    double m_uMin = 0;
    double m_width = 0;
    double m_pMin = 0;
    PureSaturationPoint m_edge; // the fits' end nearest to Tc
    double m_edgeSlope = 0;     // d ln p / dT there

    PureSaturationPoint ancillaryEstimate(double T) const;
    const Interval& intervalAt(double u) const;
};

} // namespace fluids
