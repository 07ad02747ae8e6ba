#include "fluids/CriticalPoint.h"

#include <cmath>

namespace fluids {

namespace {

// The smallest slope dp/drho on the isotherm T near rhoc (golden-section search).
double flattestSlope(const PureFluidModel& m, double T, double& rhoAt)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = 0.6 * m.rhoc, b = 1.4 * m.rhoc;
    auto slope = [&](double rho) {
        double p = 0, dpdrho = 0;
        m.pressure(T, rho, p, dpdrho);
        return dpdrho;
    };
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = slope(c), fd = slope(d);
    for (int i = 0; i < 80 && b - a > 1e-12 * m.rhoc; ++i) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = slope(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = slope(d);
        }
    }
    rhoAt = 0.5 * (a + b);
    return slope(rhoAt);
}

} // namespace

CriticalPoint findCriticalPoint(const PureFluidModel& m)
{
    // Bisection on T: below Tc the isotherm has a region of negative slope.
    double lo = m.Tc * 0.995, hi = m.Tc * 1.005, rho = m.rhoc;
    for (int i = 0; i < 60 && hi - lo > 1e-11 * m.Tc; ++i) {
        const double mid = 0.5 * (lo + hi);
        (flattestSlope(m, mid, rho) < 0 ? lo : hi) = mid;
    }
    CriticalPoint c;
    c.T = 0.5 * (lo + hi);
    flattestSlope(m, c.T, rho);
    c.rho = rho;
    double dpdrho = 0;
    m.pressure(c.T, c.rho, c.p, dpdrho);
    return c;
}

} // namespace fluids
