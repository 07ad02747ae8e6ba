// Flashes of the blends: PH and PS invert TP in single-phase and two-phase states, the
// throttled liquid of an evaporator inlet, and single-phase check values.

#include "BlendTestData.h"

#include "fluids/InputChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fluids::test {
namespace {

constexpr double zeroCelsius = 273.15;

std::span<const double> span(const Composition& z, const std::string& name)
{
    return std::span<const double>(z.data(), blend(name).files.size());
}

TEST(BlendFlash, PHandPSInvertTheTPFlash)
{
    for (const char* name : {"R404A", "R407C", "R410A", "R507A", "R448A", "R449A"}) {
        Mixture& m = mixture(name);
        const Composition z = moleFractions(name);
        for (double celsius = -50; celsius <= 70; celsius += 20) {
            const double T = zeroCelsius + celsius;
            const SaturationResult bubble = m.saturationAtT(T, span(z, name), SaturationKind::Bubble);
            const SaturationResult dew = m.saturationAtT(T, span(z, name), SaturationKind::Dew);
            // subcooled liquid, inside the glide, superheated vapour
            for (double p : {bubble.p * 1.5, std::sqrt(bubble.p * dew.p), dew.p * 0.6}) {
                const FlashResult tp = m.flashTP(T, p, span(z, name));
                const std::string at = std::string(name) + " at " + number(celsius) + " C, " + number(p) + " kPa";
                const FlashResult ph = m.flashPH(p, tp.h, span(z, name));
                EXPECT_NEAR(ph.T / T, 1, 1e-8) << at << " PH";
                EXPECT_NEAR(ph.q, tp.q, 1e-7) << at << " PH";
                const FlashResult ps = m.flashPS(p, tp.s, span(z, name));
                EXPECT_NEAR(ps.T / T, 1, 1e-8) << at << " PS";
                EXPECT_NEAR(ps.h / tp.h, 1, 1e-8) << at << " PS";
                // TS pins p inside the glide, which for the near-azeotropes spans 1e-5 of p
                const FlashResult ts = m.flashTS(T, tp.s, span(z, name), true);
                EXPECT_NEAR(ts.h / tp.h, 1, 1e-6) << at << " TS";
            }
        }
    }
}

TEST(BlendFlash, ThrottledLiquidOfR407CIsConsistentWithItsGlide)
{
    Mixture& m = mixture("R407C");
    const Composition z = moleFractions("R407C");
    const auto zs = span(z, "R407C");
    const SaturationResult condenser = m.saturationAtT(zeroCelsius + 40, zs, SaturationKind::Bubble);
    const FlashResult liquid = m.flashTP(zeroCelsius + 40, condenser.p, zs);
    EXPECT_EQ(liquid.q, 0) << "on the bubble line the TP flash gives the saturated liquid";
    const double p = m.saturationAtT(zeroCelsius - 10, zs, SaturationKind::Dew).p;
    const FlashResult inlet = m.flashPH(p, liquid.h, zs);
    const double Tbubble = m.saturationAtP(p, zs, SaturationKind::Bubble).T;
    const double Tdew = m.saturationAtP(p, zs, SaturationKind::Dew).T;
    EXPECT_GT(inlet.T, Tbubble);
    EXPECT_LT(inlet.T, Tdew);
    EXPECT_GT(inlet.q, 0.2);
    EXPECT_LT(inlet.q, 0.5);
    EXPECT_NEAR(inlet.h, liquid.h, 1e-9 * std::abs(liquid.h));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR((1 - inlet.q) * inlet.x[i] + inlet.q * inlet.y[i], z[i], 1e-12) << "mass balance of component " << i;
        EXPECT_GT(inlet.y[0] / inlet.x[0], 1) << "R32 gathers in the vapour";
    }
    // the two phases are in equilibrium
    Composition lnfL{}, lnfV{};
    double pL = 0, pV = 0;
    m.model().fugacities(inlet.T, inlet.rhoL, inlet.x.data(), lnfL.data(), pL);
    m.model().fugacities(inlet.T, inlet.rhoV, inlet.y.data(), lnfV.data(), pV);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(lnfL[i] - lnfV[i], 0, 1e-10);
    EXPECT_NEAR(pV / p, 1, 1e-10);
    EXPECT_EQ(inlet.cp, undefinedProperty);
}

TEST(BlendFlash, ReproducesSuperheatedCheckValues)
{
    struct Check {
        const char* blend;
        double celsius, bar, rho; // kg/m3
    };
    const Check checks[] = {{"R407C", -1.66386446741, 3, 12.3390066806}, {"R407C", 26.8451357346, 8, 32.0717427556}};
    for (const Check& c : checks) {
        Mixture& m = mixture(c.blend);
        const Composition z = moleFractions(c.blend);
        const FlashResult r = m.flashTP(zeroCelsius + c.celsius, c.bar * 100, span(z, c.blend));
        EXPECT_EQ(r.q, qualitySuperheated);
        EXPECT_NEAR(r.rho * m.molarMass(span(z, c.blend)) / c.rho, 1, 1e-7) << c.blend;
    }
}

} // namespace
} // namespace fluids::test

namespace fluids::test {
namespace {

TEST(BlendFlash, CloseToTheCriticalRegionTheExactPointsStillDecide)
{
    // R410A's critical point lies near 71 C; at 69 C a state between the dew and the bubble
    // pressure is two-phase, and a hot discharge state is one phase
    Mixture& m = mixture("R410A");
    const Composition z = moleFractions("R410A");
    const auto zs = std::span<const double>(z.data(), 2);
    const double T = 273.15 + 69;
    const SaturationResult bubble = m.saturationAtT(T, zs, SaturationKind::Bubble);
    const SaturationResult dew = m.saturationAtT(T, zs, SaturationKind::Dew);
    ASSERT_GT(bubble.p, dew.p);
    const FlashResult inside = m.flashTP(T, 0.5 * (bubble.p + dew.p), zs);
    EXPECT_GT(inside.q, 0);
    EXPECT_LT(inside.q, 1);
    EXPECT_NEAR(m.flashPH(inside.p, inside.h, zs).T, T, 1e-7);
    const FlashResult discharge = m.flashTP(273.15 + 90, 3000, zs);
    EXPECT_GT(discharge.q, 1);
    EXPECT_NEAR(m.flashPS(3000, discharge.s, zs).T, discharge.T, 1e-7);
}

} // namespace
} // namespace fluids::test

namespace fluids::test {
namespace {

TEST(BlendFlash, ReproducesTwoPhaseCheckValues)
{
    // evaporator inlets: p (bar) and h (kJ/kg, the blend's own bubble liquid at 0 C at 200)
    // give T and the molar quality, from an independent implementation of the same model (check-values.csv)
    struct Check {
        const char* blend;
        double bar, h, celsius, quality;
    };
    const Check checks[] = {
        {"R407C", 1.38689512022, 244.459731449, -34.3528533038, 0.396664381131},
        {"R404A", 2.0223218399, 244.029060552, -30.4759489527, 0.447737334763},
    };
    for (const Check& c : checks) {
        Mixture& m = mixture(c.blend);
        const Composition z = moleFractions(c.blend);
        const auto zs = std::span<const double>(z.data(), blend(c.blend).files.size());
        const double M = m.molarMass(zs);
        const SaturationResult zero = m.saturationAtT(273.15, zs, SaturationKind::Bubble);
        const double h0 = m.model().properties(273.15, zero.rhoL, z.data()).h;
        const FlashResult r = m.flashPH(c.bar * 100, h0 + (c.h - 200) * M, zs);
        EXPECT_NEAR(r.T - 273.15, c.celsius, 1e-3) << c.blend;
        EXPECT_NEAR(r.q, c.quality, 1e-4) << c.blend;
    }
}

} // namespace
} // namespace fluids::test
