#include "fluids/PureSaturation.h"

#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <cmath>

namespace fluids {

namespace {

// J = delta (1 + delta alphar_delta) and K = delta alphar_delta + alphar + ln delta are equal
// in both phases at equilibrium (equal p and g at the same T), with their delta-derivatives.
struct PhaseFunctions {
    double J, K, J_delta, K_delta, p, dpdrho;
};

PhaseFunctions phaseFunctions(const PureFluidModel& m, double tau, double T, double rho)
{
    const double d = m.delta(rho);
    const HelmholtzDerivatives ar = m.alphar.evaluate(tau, d);
    const double dAr = d * ar.alpha_delta;
    const double ddAr = d * d * ar.alpha_deltadelta;
    PhaseFunctions f;
    f.J = d * (1 + dAr);
    f.K = dAr + ar.alpha + std::log(d);
    f.J_delta = 1 + 2 * dAr + ddAr;
    f.K_delta = (2 * dAr + ddAr + 1) / d;
    f.p = rho * m.R * T * (1 + dAr);
    f.dpdrho = m.R * T * f.J_delta;
    return f;
}

} // namespace

PureSaturationPoint solvePureSaturationAtT(const PureFluidModel& m, double T, double rhoL, double rhoV)
{
    constexpr int maxIterations = 100;
    const double tau = m.tau(T);
    double dL = m.delta(rhoL), dV = m.delta(rhoV);
    double previousStep = 1;
    for (int i = 0; i < maxIterations; ++i) {
        const PhaseFunctions l = phaseFunctions(m, tau, T, dL * m.rhor);
        const PhaseFunctions v = phaseFunctions(m, tau, T, dV * m.rhor);
        const double det = v.J_delta * l.K_delta - l.J_delta * v.K_delta;
        const double dK = v.K - l.K, dJ = v.J - l.J;
        double stepL = (dK * v.J_delta - dJ * v.K_delta) / det;
        double stepV = (dK * l.J_delta - dJ * l.K_delta) / det;
        if (!std::isfinite(stepL) || !std::isfinite(stepV))
            break;
        // keep both densities positive and on their own side
        const double limit = 0.5;
        if (std::abs(stepL) > limit * dL)
            stepL = std::copysign(limit * dL, stepL);
        if (std::abs(stepV) > limit * dV)
            stepV = std::copysign(limit * dV, stepV);
        dL += stepL;
        dV += stepV;
        if (!(dL > dV))
            break;
        // Newton converges quadratically here: after a step this small what is left lies far
        // below rounding. Near the critical point steps stop shrinking at the rounding level.
        const double step = std::max(std::abs(stepL) / dL, std::abs(stepV) / dV);
        const bool stalled = step < 1e-8 && step >= 0.25 * previousStep;
        previousStep = step;
        if (step <= 1e-9 || stalled) {
            if ((dL - dV) < 1e-6 * dL)
                break; // collapsed onto one density: no two-phase solution here
            PureSaturationPoint r;
            r.T = T;
            r.rhoL = dL * m.rhor;
            r.rhoV = dV * m.rhor;
            // the vapour pressure is the insensitive one; corrected to the final density
            r.p = v.p + v.dpdrho * stepV * m.rhor;
            return r;
        }
    }
    throw FluidError(FluidStatus::NoConvergence, "saturation of " + m.name + " at T = " + number(T) + " K did not converge");
}

} // namespace fluids
