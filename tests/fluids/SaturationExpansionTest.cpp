// The saturation expansions of the pure fluids against the exact equilibrium: a dense grid
// from the lowest temperature of each fluid file to the expansions' reach near Tc, the
// pressure expansion inverted, and the exact solution beyond the reach.

#include "FluidTestData.h"

#include "fluids/InputChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fluids::test {
namespace {

// |a/b - 1|; a zero b gives infinity or NaN.
double relative(double a, double b)
{
    return std::abs(a / b - 1);
}

// Temperatures from Tmin to the reach: even steps in T, and even steps in ln(1 - T/Tc), which
// crowd towards Tc where the curve bends most.
std::vector<double> denseGrid(const PureFluid& f)
{
    // Two grids of 2001 points each, 4002 in all, run from Tmin up to the reach of the expansions.
    const double Tmin = f.model().Tmin, Tc = f.model().Tc, reach = f.curve().reach();
    std::vector<double> T;
    constexpr int steps = 2000;
    for (int i = 0; i <= steps; ++i)
        T.push_back(Tmin + (reach - Tmin) * i / steps);
    // u = ln(1 - T/Tc) is most negative at the reach. Equal steps in u with T = Tc (1 - e^u) crowd
    // points near Tc: each step multiplies the distance to Tc by the same factor. The clamp keeps
    // rounding inside [Tmin, reach].
    const double uLow = std::log(1 - reach / Tc), uHigh = std::log(1 - Tmin / Tc);
    for (int i = 0; i <= steps; ++i)
        T.push_back(std::clamp(Tc * (1 - std::exp(uLow + (uHigh - uLow) * i / steps)), Tmin, reach));
    return T;
}

TEST(SaturationExpansion, AgreesWithTheExactEquilibriumTo1e12)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        double worstP = 0, worstL = 0, worstV = 0, worstT = 0, highest = 0;
        int answered = 0, points = 0;
        for (double T : denseGrid(f)) {
            ++points;
            const PureSaturationPoint exact = f.saturationPointAtT(T);
            // An empty optional means the expansion does not answer at T. Such points count
            // towards points but not answered.
            const std::optional<PureSaturationPoint> fitted = f.curve().atT(T);
            if (!fitted)
                continue;
            ++answered;
            highest = std::max(highest, T);
            worstP = std::max(worstP, relative(fitted->p, exact.p));
            worstL = std::max(worstL, relative(fitted->rhoL, exact.rhoL));
            worstV = std::max(worstV, relative(fitted->rhoV, exact.rhoV));
            // Every T the expansions answer must also be reachable by pressure. ASSERT ends the
            // whole test at the first point where atP fails.
            const std::optional<PureSaturationPoint> byP = f.curve().atP(exact.p);
            ASSERT_TRUE(byP) << name << " at " << T;
            worstT = std::max(worstT, relative(byP->T, T));
        }
        const std::string summary = std::string(name) + " expansions answer " + std::to_string(answered) + " of "
                                    + std::to_string(points) + " points, up to Tc - " + number(f.model().Tc - highest)
                                    + " K: largest relative error p " + number(worstP) + ", rho' " + number(worstL)
                                    + ", rho'' " + number(worstV) + "; T from p " + number(worstT);
        // Prints the coverage and worst errors of each fluid to standard output.
        std::puts(summary.c_str());
        // R22's equation reproduces its own equilibrium only to about 1e-12 (rounding in its
        // residual sum), so no interval can be verified to the tolerance: R22 stays exact.
        if (std::string(name) != "R22") {
            EXPECT_GT(answered, points * 2 / 3) << name;
        }
        // R22 is not exempt here. When its expansions answer no point, the worst errors stay 0 and
        // pass.
        EXPECT_LT(worstP, 1e-12) << name;
        EXPECT_LT(worstL, 1e-12) << name;
        EXPECT_LT(worstV, 1e-12) << name;
        EXPECT_LT(worstT, 1e-12) << name;
    }
}

TEST(SaturationExpansion, SaturationAtPressureInvertsSaturationAtTemperature)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        const PureFluidModel& m = f.model();
        // Takes 97 steps from Tmin. Temperatures the expansions do not answer are skipped.
        for (double T = m.Tmin; T < m.Tc; T += (m.Tc - m.Tmin) / 97) {
            if (!f.curve().atT(T))
                continue; // the exact path: PureSaturation's own inversion test
            const PureSaturationPoint byT = f.saturationAtTemperature(T);
            const PureSaturationPoint byP = f.saturationAtPressure(byT.p);
            EXPECT_NEAR(byP.T / T, 1, 1e-12) << name << " at " << T;
            EXPECT_NEAR(byP.rhoL / byT.rhoL, 1, 1e-12) << name << " at " << T;
            EXPECT_NEAR(byP.rhoV / byT.rhoV, 1, 1e-12) << name << " at " << T;
        }
    }
}

TEST(SaturationExpansion, TwoPhaseFlashesAgreeWithTheExactSaturationStates)
{
    const std::span<const double> pure{};
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        const PureFluidModel& m = f.model();
        for (double celsius : {-50.0, -10.0, 20.0, 55.0}) {
            // The exact state is found by pressure from the saturation pressure at T. The flashes,
            // which are given that pressure, should land on it.
            const PureSaturationPoint exact = f.saturationPointAtP(f.saturationPointAtT(273.15 + celsius).p);
            const StateProperties l = m.properties(exact.T, exact.rhoL), v = m.properties(exact.T, exact.rhoV);
            for (double q : {0.1, 0.5, 0.9}) {
                const std::string at = std::string(name) + " at " + number(celsius) + " C, q " + number(q);
                const FlashResult ph = f.flashPH(exact.p, (1 - q) * l.h + q * v.h, pure);
                EXPECT_NEAR(ph.T / exact.T, 1, 1e-12) << at;
                EXPECT_NEAR(ph.rhoL / exact.rhoL, 1, 1e-12) << at;
                EXPECT_NEAR(ph.rhoV / exact.rhoV, 1, 1e-12) << at;
                // q is allowed 1e-10, which is looser than the 1e-12 relative used for T and
                // densities.
                EXPECT_NEAR(ph.q, q, 1e-10) << at;
                const FlashResult ps = f.flashPS(exact.p, (1 - q) * l.s + q * v.s, pure);
                EXPECT_NEAR(ps.T / exact.T, 1, 1e-12) << at;
                EXPECT_NEAR(ps.h / ph.h, 1, 1e-12) << at;
            }
        }
    }
}

TEST(SaturationExpansion, CloseToTheCriticalPointTheExactSolutionAnswers)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        const PureFluidModel& m = f.model();
        for (double belowTc : {0.01, 0.1, 0.3}) {
            const double T = m.Tc - belowTc;
            // Within 0.3 K of Tc the expansions must not answer. saturationAtTemperature must then
            // equal the exact solution bit for bit.
            EXPECT_FALSE(f.curve().atT(T)) << name << " at Tc - " << belowTc;
            const PureSaturationPoint sat = f.saturationAtTemperature(T);
            const PureSaturationPoint exact = f.saturationPointAtT(T);
            EXPECT_EQ(sat.p, exact.p) << name;
            EXPECT_EQ(sat.rhoL, exact.rhoL) << name;
            EXPECT_EQ(sat.rhoV, exact.rhoV) << name;
            // The pressure side must also decline there, and saturation by pressure must still
            // return T to 1e-12.
            EXPECT_FALSE(f.curve().atP(sat.p)) << name;
            EXPECT_NEAR(f.saturationAtPressure(sat.p).T / T, 1, 1e-12) << name;
        }
    }
}

} // namespace
} // namespace fluids::test
