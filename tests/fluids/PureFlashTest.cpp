// Flashes of the pure fluids: PH, PS and TS invert TP over the engine's range, two-phase
// states, the saturation-line rule of the TP flash, and published single-phase values.

#include "FluidTestData.h"

#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace fluids::test {
namespace {

// Kelvin offset added to every Celsius value in this file, so -50 C becomes 223.15 K.
constexpr double zeroCelsius = 273.15;
// An empty span is the composition handed to every flash of a pure fluid in this file.
const std::span<const double> pure{};

// Builds a grid of 14 temperatures (-50 to 80 C) and 8 pressures for each fluid. Each TP state's h
// or s is fed back into PH, PS and TS, and the answer must land on the same state: T, h and p to
// 1e-9 relative, and density to 1e-8.
TEST(PureFlash, PHPSandTSInvertTheTPFlash)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        for (double celsius = -50; celsius <= 80; celsius += 10) {
            for (double bar : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 30.0, 40.0}) {
                // Pressures are in kPa, so 0.5 bar becomes 50 kPa.
                const double T = zeroCelsius + celsius, p = bar * 100;
                const FlashResult tp = f.flashTP(T, p, pure);
                const std::string at = std::string(name) + " at " + number(celsius) + " C, " + number(bar) + " bar";
                const FlashResult ph = f.flashPH(p, tp.h, pure);
                EXPECT_NEAR(ph.T / T, 1, 1e-9) << at << " PH";
                EXPECT_NEAR(ph.rho / tp.rho, 1, 1e-8) << at << " PH";
                const FlashResult ps = f.flashPS(p, tp.s, pure);
                EXPECT_NEAR(ps.T / T, 1, 1e-9) << at << " PS";
                EXPECT_NEAR(ps.h / tp.h, 1, 1e-9) << at << " PS";
                // in a liquid s hardly depends on p, so TS is checked through h and rho there
                const FlashResult ts = f.flashTS(T, tp.s, pure, true);
                EXPECT_NEAR(ts.h / tp.h, 1, 1e-9) << at << " TS";
                EXPECT_NEAR(ts.rho / tp.rho, 1, 1e-8) << at << " TS";
                // p is compared only when the TP state is superheated vapour. For subcooled and
                // supercritical grid points, the p returned by TS goes unchecked.
                if (tp.q == qualitySuperheated) {
                    EXPECT_NEAR(ts.p / p, 1, 1e-9) << at << " TS";
                }
            }
        }
    }
}

// The Newton on T stops on the size of its step; what the last step leaves must be below
// rounding, also where cp changes fastest: close to the saturation line and round the critical point.
TEST(PureFlash, PHAndPSFindTheTemperatureToRounding)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        const PureFluidModel& m = f.model();
        // Collects (T, p) pairs. They crowd around the saturation line and the critical point,
        // where cp changes fastest.
        std::vector<std::pair<double, double>> states; // T, p
        // Pressures run from 5 % to 99.9 % of pc. At each one, temperatures sit from 0.5 to 60 K
        // either side of Tsat, and only those strictly inside (Tmin, Tmax) are kept.
        for (double share : {0.05, 0.3, 0.7, 0.95, 0.999}) {
            const double p = share * m.pc, Tsat = f.saturationPointAtP(p).T;
            for (double dT : {-60.0, -20.0, -5.0, -0.5, 0.5, 5.0, 20.0, 60.0})
                if (Tsat + dT > m.Tmin && Tsat + dT < m.Tmax)
                    states.emplace_back(Tsat + dT, p);
        }
        // Pressures just above pc are paired with temperatures from 0.98 to 1.1 Tc, so the points
        // straddle the critical isotherm. Temperatures at or above Tmax are dropped.
        for (double share : {1.001, 1.05, 1.5})
            for (double ratio : {0.98, 0.995, 1.005, 1.02, 1.1})
                if (ratio * m.Tc < m.Tmax)
                    states.emplace_back(ratio * m.Tc, share * m.pc);
        for (const auto& [T, p] : states) {
            const std::string at = std::string(name) + " at " + number(T) + " K, " + number(p) + " kPa";
            const FlashResult tp = f.flashTP(T, p, pure);
            // A tolerance of 2e-12 relative allows about 6e-10 K at 300 K.
            EXPECT_NEAR(f.flashPH(p, tp.h, pure).T / T, 1, 2e-12) << at << " PH";
            EXPECT_NEAR(f.flashPS(p, tp.s, pure).T / T, 1, 2e-12) << at << " PS";
        }
    }
}

// At -40, 0 and 40 C, builds h and s as quality-weighted mixtures of saturated liquid and vapour.
// PH, PS and TS must then recover that quality and the saturation temperature or pressure.
TEST(PureFlash, TwoPhaseStatesAreQualityWeightedSaturationStates)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        const PureFluidModel& m = f.model();
        for (double celsius : {-40.0, 0.0, 40.0}) {
            const PureSaturationPoint sat = f.saturationPointAtT(zeroCelsius + celsius);
            const StateProperties l = m.properties(sat.T, sat.rhoL), v = m.properties(sat.T, sat.rhoV);
            for (double q : {0.0, 0.25, 0.9, 1.0}) {
                // For example, q = 0.25 gives h = 0.75 hL + 0.25 hV, and s is built the same way.
                const double h = (1 - q) * l.h + q * v.h, s = (1 - q) * l.s + q * v.s;
                const FlashResult ph = f.flashPH(sat.p, h, pure);
                EXPECT_NEAR(ph.T, sat.T, 1e-9 * sat.T) << name;
                EXPECT_NEAR(ph.q, q, 1e-9) << name;
                EXPECT_NEAR(ph.s, s, 1e-9 * std::abs(s)) << name;
                // Specific volume, not density, mixes linearly: 1/rho = (1 - q)/rhoL + q/rhoV.
                EXPECT_NEAR(1 / ph.rho, (1 - q) / sat.rhoL + q / sat.rhoV, 1e-9 / ph.rho) << name;
                const FlashResult ps = f.flashPS(sat.p, s, pure);
                EXPECT_NEAR(ps.q, q, 1e-9) << name;
                EXPECT_NEAR(ps.h, h, 1e-9 * std::abs(h)) << name;
                const FlashResult ts = f.flashTS(sat.T, s, pure, true);
                EXPECT_NEAR(ts.q, q, 1e-9) << name;
                EXPECT_NEAR(ts.p / sat.p, 1, 1e-12) << name;
                // cp is required to be undefined only strictly inside the dome. At q = 0 and q = 1
                // it is not checked.
                if (q > 0 && q < 1) {
                    EXPECT_EQ(ph.cp, undefinedProperty);
                }
            }
        }
    }
}

// A TP flash within 5e-10 relative of the saturation pressure must report saturated liquid
// exactly. This means q = 0 and rho equal to rhoL bit for bit.
TEST(PureFlash, TPFlashOnTheSaturationLineGivesTheSaturatedLiquid)
{
    PureFluid& f = pureFluid("R134a");
    const double T = zeroCelsius + 40;
    const PureSaturationPoint sat = f.saturationPointAtT(T);
    for (double relative : {0.0, 5e-10, -5e-10}) {
        const FlashResult r = f.flashTP(T, sat.p * (1 + relative), pure);
        EXPECT_EQ(r.q, 0) << relative;
        EXPECT_EQ(r.rho, sat.rhoL) << relative;
    }
    // just outside the tolerance the phases separate
    EXPECT_EQ(f.flashTP(T, sat.p * (1 + 2e-9), pure).q, qualitySubcooled);
    const FlashResult vapour = f.flashTP(T, sat.p * (1 - 2e-9), pure);
    EXPECT_EQ(vapour.q, qualitySuperheated);
    EXPECT_NEAR(vapour.rho / sat.rhoV, 1, 1e-6);
}

TEST(PureFlash, ReproducesCheckValuesOfSingleStatesAndCompression)
{
    // One published single-phase state; the pressure is in bar and becomes kPa by multiplying by
    // 100.
    struct Check {
        const char* fluid;
        double celsius, bar, h; // kJ/kg, IIR
    };
    // Superheated and subcooled states from an independent implementation of the same equations
    // (rows of check-values.csv, see README.md).
    const Check checks[] = {
        {"R134a", 40.6720637378, 3, 434.799229263},  {"R134a", 26.3274631633, 8, 236.442835837},
        {"R22", 55.4648876435, 8, 441.527941769},    {"R22", -19.653550399, 3, 177.44926515},
        {"R32", 80.357681209, 25, 572.534983309},    {"R32", 35.357681209, 25, 265.800910775},
        {"R125", 89.3589346924, 25, 396.639243471},  {"R125", 44.3589346924, 25, 260.967756542},
        {"R143a", 93.5963044967, 25, 464.579012037}, {"R143a", 48.5963044967, 25, 280.534916464},
        {"R290", 58.3181307056, 8, 671.55092764},    {"R290", 13.3181307056, 8, 234.036557759},
    };
    // Rows come in pairs at one pressure: a superheated state and a subcooled one 45 K colder, for
    // example R32 at 80.36 and 35.36 C, both at 25 bar.
    for (const Check& c : checks) {
        PureFluid& f = pureFluid(c.fluid);
        const FlashResult r = f.flashTP(zeroCelsius + c.celsius, c.bar * 100, pure);
        // Dividing the molar h by the molar mass gives the per-mass value that the table lists.
        EXPECT_NEAR(r.h / f.model().molarMass, c.h, 1e-6 * c.h) << c.fluid << " at " << c.celsius;
    }
    // compression of R134a: suction -20 C, 0.843777 bar; isentropic end at 10.16593 bar
    PureFluid& f = pureFluid("R134a");
    const double M = f.model().molarMass;
    // 84.3777427811 kPa is the 0.843777 bar suction pressure from the comment above.
    const FlashResult suction = f.flashTP(zeroCelsius - 20, 84.3777427811, pure);
    EXPECT_NEAR(suction.s / M, 1.78303170806, 1e-9);
    // A PS flash at the discharge pressure with the suction entropy gives the isentropic end
    // state.
    const FlashResult end = f.flashPS(1016.59302212, suction.s, pure);
    EXPECT_NEAR(end.T - zeroCelsius, 61.4075379915, 1e-7);
    EXPECT_NEAR(end.h / M, 442.719745519, 1e-6);
}

TEST(PureFlash, StatesOutsideTheRangeAreRefused)
{
    PureFluid& f = pureFluid("R32");
    // NaN inputs must raise FluidError, just like out-of-range numbers do.
    const double nan = std::nan("");
    EXPECT_THROW(f.flashTP(100, 100, pure), FluidError);          // below the triple point
    EXPECT_THROW(f.flashTP(300, 1e6, pure), FluidError);          // above the pressure limit
    EXPECT_THROW(f.flashTP(nan, 100, pure), FluidError);
    EXPECT_THROW(f.flashPH(100, nan, pure), FluidError);
    EXPECT_THROW(f.flashPH(100, 1e9, pure), FluidError);          // hotter than the upper limit
    EXPECT_THROW(f.flashPS(-5, 100, pure), FluidError);
    EXPECT_THROW(f.saturationPointAtP(1e4), FluidError);           // above the critical pressure
    EXPECT_THROW(f.saturationPointAtP(1e-6), FluidError);          // below the triple point
}

TEST(PureFlash, SupercriticalStatesAreSinglePhase)
{
    // The published critical point of R125, checked in the saturation tests, is 339.173 K and
    // 3617.7 kPa. So 80 C at 4000 kPa lies above both.
    PureFluid& f = pureFluid("R125");
    const FlashResult r = f.flashTP(zeroCelsius + 80, 4000, pure);
    EXPECT_EQ(r.q, qualitySupercritical);
    const FlashResult back = f.flashPH(4000, r.h, pure);
    EXPECT_NEAR(back.T, r.T, 1e-9 * r.T);
    // compressed liquid above the critical pressure
    const FlashResult liquid = f.flashTP(zeroCelsius + 20, 4000, pure);
    // At 20 C, below Tc, the state is reported as subcooled even though p is above pc. PH must
    // still invert it.
    EXPECT_EQ(liquid.q, qualitySubcooled);
    EXPECT_NEAR(f.flashPH(4000, liquid.h, pure).T, liquid.T, 1e-9 * liquid.T);
}

} // namespace
} // namespace fluids::test
