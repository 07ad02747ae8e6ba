#pragma once

#include "fluids/FluidError.h"

#include <cmath>
#include <limits>

namespace fluids {

// Density with p(rho) = target inside [lo, hi] where p rises with rho (one phase's branch).
// hi may be infinite. Newton's method, kept inside the bracket by bisection (or by doubling
// while no upper bound is known). pressureAt(rho, p, dpdrho) evaluates the model.
template <class PressureAt>
double solveDensity(const PressureAt& pressureAt, double target, double lo, double hi, double guess)
{
    constexpr int maxIterations = 200;
    double rho = guess;
    if (!(rho > lo && rho < hi))
        rho = std::isfinite(hi) ? 0.5 * (lo + hi) : (lo > 0 ? 1.05 * lo : 1.0);
    for (int i = 0; i < maxIterations; ++i) {
        double p = 0, dpdrho = 0;
        pressureAt(rho, p, dpdrho);
        if (!std::isfinite(p))
            break;
        const double r = p - target;
        if (r == 0)
            return rho;
        (r < 0 ? lo : hi) = rho;
        double next = rho - r / dpdrho;
        const bool newton = dpdrho > 0 && next > lo && next < hi;
        if (!newton)
            next = std::isfinite(hi) ? 0.5 * (lo + hi) : 2 * rho;
        if (newton && std::abs(next - rho) <= 1e-9 * rho) {
            // quadratic convergence: this step leaves an error far below double precision
            return next;
        }
        if (std::isfinite(hi) && hi - lo <= 4 * std::numeric_limits<double>::epsilon() * hi)
            return next;
        rho = next;
    }
    throw FluidError(FluidStatus::NoConvergence, "density iteration did not converge");
}

} // namespace fluids
