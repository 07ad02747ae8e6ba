// The analytic derivatives of alpha0 and alphar against central differences, for every term
// type the fluid files use, at liquid, vapour and supercritical points.

#include "FluidTestData.h"

#include "fluids/InputChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fluids::test {
namespace {

void expectNear(double analytic, double numeric, double scale, const std::string& what)
{
    EXPECT_NEAR(analytic, numeric, 1e-6 * (std::abs(numeric) + scale)) << what;
}

void checkDerivatives(const std::string& fluid, double tau, double delta,
                      const std::function<HelmholtzDerivatives(double, double)>& alpha)
{
    const double h = 1e-5;
    const HelmholtzDerivatives a = alpha(tau, delta);
    const HelmholtzDerivatives tp = alpha(tau + h, delta), tm = alpha(tau - h, delta);
    const HelmholtzDerivatives dp = alpha(tau, delta + h), dm = alpha(tau, delta - h);
    const std::string at = fluid + " at tau " + number(tau) + ", delta " + number(delta);
    expectNear(a.alpha_tau, (tp.alpha - tm.alpha) / (2 * h), 1, at + " alpha_tau");
    expectNear(a.alpha_delta, (dp.alpha - dm.alpha) / (2 * h), 1, at + " alpha_delta");
    expectNear(a.alpha_tautau, (tp.alpha_tau - tm.alpha_tau) / (2 * h), 1, at + " alpha_tautau");
    expectNear(a.alpha_deltadelta, (dp.alpha_delta - dm.alpha_delta) / (2 * h), 1, at + " alpha_deltadelta");
    expectNear(a.alpha_deltatau, (tp.alpha_delta - tm.alpha_delta) / (2 * h), 1, at + " alpha_deltatau");
}

TEST(HelmholtzDerivatives, AnalyticDerivativesMatchFiniteDifferences)
{
    const double points[][2] = {{1.6, 2.6}, {1.3, 0.02}, {0.8, 1.0}, {1.01, 0.9}};
    for (const char* name : allPureFluids) {
        const PureFluidModel& m = pureFluid(name).model();
        for (const auto& p : points) {
            checkDerivatives(name, p[0], p[1], [&](double t, double d) { return m.alphar.evaluate(t, d); });
            checkDerivatives(name, p[0], p[1], [&](double t, double d) { return m.alpha0.evaluate(t, d); });
        }
    }
}

TEST(HelmholtzDerivatives, HeatCapacityPolynomialIntegratesToItsCp0)
{
    // R22 and R143a carry cp0 polynomials; cv0/R = -tau^2 alpha0_tautau must give back
    // cp0/R - 1 = c0 - 1 + c1 T + (Planck-Einstein part); check the integration from T0 by
    // comparing with numerical integration of cp0 between two temperatures.
    for (const char* name : {"R22", "R143a"}) {
        const PureFluidModel& m = pureFluid(name).model();
        const double T1 = 250, T2 = 350, rho = 1e-9;
        // ideal-gas enthalpy difference = integral of cp0 dT (Simpson)
        auto cp0 = [&](double T) {
            const HelmholtzDerivatives a0 = m.alpha0.evaluate(m.tau(T), m.delta(rho));
            return m.R * (1 - m.tau(T) * m.tau(T) * a0.alpha_tautau);
        };
        auto h0 = [&](double T) { return m.R * T * (1 + m.tau(T) * m.alpha0.evaluate(m.tau(T), m.delta(rho)).alpha_tau); };
        const int n = 200;
        double integral = 0;
        for (int i = 0; i <= n; ++i) {
            const double T = T1 + (T2 - T1) * i / n;
            integral += (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2)) * cp0(T);
        }
        integral *= (T2 - T1) / n / 3;
        EXPECT_NEAR(h0(T2) - h0(T1), integral, 1e-8 * integral) << name;
    }
}

} // namespace
} // namespace fluids::test
