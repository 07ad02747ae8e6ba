#pragma once

#include "fluids/Chebyshev.h"
#include "fluids/MixtureSaturation.h"

#include <vector>

namespace fluids {

// The bubble or dew curve of one mixture composition, fitted from exact solutions when that
// composition is first asked for: Chebyshev expansions in T of ln p, ln rho', ln rho'' and the
// incipient phase's mole fractions, from the components' highest triple point upwards until
// the two phases become alike near the critical region. Starting values only.
class MixtureSaturationCurve {
public:
    MixtureSaturationCurve(const MixtureModel& model, const Composition& z, SaturationKind kind);

    double Tmax() const { return m_Tmax; }
    double pMax() const { return m_pMax; }
    // Estimate at T (clamped into the fitted range).
    MixtureSaturationPoint estimateAtT(double T) const;
    // Estimated temperature at p (clamped into the fitted range).
    double estimateTemperature(double p) const;

private:
    struct Interval {
        double Tlow, Thigh;
        std::vector<Chebyshev> fits; // ln p, ln rhoBulk, ln rhoIncipient, w_0..w_{n-1}
    };
    int m_n = 0;
    std::vector<Interval> m_intervals;
    double m_Tmin = 0;
    double m_Tmax = 0;
    double m_pMax = 0;

    const Interval& intervalAt(double T) const;
    double lnp(double T) const;
};

} // namespace fluids
