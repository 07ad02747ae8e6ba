// Bubble and dew points of the catalogue's blends through the multi-fluid mixture model.

#include "BlendTestData.h"

#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fluids::test {
namespace {

constexpr double zeroCelsius = 273.15;

// Views only the first n entries of the fixed-size composition, where n is the blend's component
// count, so the mixture routines see just the blend's own fractions; for R410A the span has 2
// entries.
std::span<const double> span(const Composition& z, const std::string& name)
{
    return std::span<const double>(z.data(), blend(name).files.size());
}

// One reference row per blend and temperature. Pressures are in bar, and the densities are
// compared after multiplying the model's molar densities by the molar mass M.
struct BlendCheck {
    const char* blend;
    double celsius;
    double bubbleBar, dewBar;
    double rhoBubble, rhoDew; // kg/m3
    double hBubble, hDew;     // kJ/kg with the blend's own bubble liquid at 0 C at 200
};

// From an independent implementation of the same model and binary data: rows of check-values.csv (see README.md).
const BlendCheck blendChecks[] = {
    {"R404A", -35, 1.68528378839, 1.63616367762, 1271.12146838, 8.62268607423, 153.511220504, 346.505301965},
    {"R404A", 45, 20.5928527843, 20.4432626921, 933.593188821, 118.116045426, 268.676887771, 380.992914123},
    {"R407C", -35, 1.50808231773, 1.09660961706, 1353.90675085, 4.98890291437, 152.07322977, 390.695073097},
    {"R407C", 45, 19.7233028339, 17.5364606716, 1041.69663213, 78.8094464058, 268.67015878, 425.450284688},
    {"R410A", -35, 2.18923525418, 2.1814011386, 1296.57205926, 8.62355695615, 149.128046075, 407.440779145},
    {"R507A", -35, 1.72712700952, 1.72684663199, 1279.51718167, 9.24467000118, 153.808356953, 342.969412012},
};

// Each comparison checks a ratio against 1 within 1e-7, so the tolerance scales with the value.
// Pressures are divided by 100 because the rows hold bar and the model's pressure is a hundred
// times that: 3 bar is 300.
TEST(BlendSaturation, ReproducesCheckValues)
{
    for (const BlendCheck& c : blendChecks) {
        Mixture& m = mixture(c.blend);
        const Composition z = moleFractions(c.blend);
        const double M = m.molarMass(span(z, c.blend));
        const double T = zeroCelsius + c.celsius;
        const SaturationResult bubble = m.saturationAtT(T, span(z, c.blend), SaturationKind::Bubble);
        const SaturationResult dew = m.saturationAtT(T, span(z, c.blend), SaturationKind::Dew);
        const std::string at = std::string(c.blend) + " at " + number(c.celsius) + " C";
        EXPECT_NEAR(bubble.p / 100 / c.bubbleBar, 1, 1e-7) << at;
        EXPECT_NEAR(dew.p / 100 / c.dewBar, 1, 1e-7) << at;
        EXPECT_NEAR(bubble.rhoL * M / c.rhoBubble, 1, 1e-7) << at;
        EXPECT_NEAR(dew.rhoV * M / c.rhoDew, 1, 1e-7) << at;
        // enthalpies relative to the blend's own bubble liquid at 0 C, which removes the choice
        // of reference state; the blend's h at 0 C is the components' IIR states mixed
        const SaturationResult zero = m.saturationAtT(zeroCelsius, span(z, c.blend), SaturationKind::Bubble);
        // h0 is the molar enthalpy of the saturated liquid at 0 C. Subtracting it and dividing by
        // M gives kJ/kg relative to that state, where the rows read 200. For R404A at -35 C the
        // expected bubble difference is 153.511 - 200 = -46.489.
        const double h0 = m.model().properties(zeroCelsius, zero.rhoL, z.data()).h;
        const double hB = m.model().properties(T, bubble.rhoL, z.data()).h;
        const double hD = m.model().properties(T, dew.rhoV, z.data()).h;
        // The bubble tolerance adds 0.01 absolute so a difference near zero still has a usable
        // bound. Every dew row lies above 200, so the purely relative dew bound stays positive.
        EXPECT_NEAR((hB - h0) / M, c.hBubble - 200, 1e-4 * std::abs(c.hBubble - 200) + 0.01) << at;
        EXPECT_NEAR((hD - h0) / M, c.hDew - 200, 1e-4 * (c.hDew - 200)) << at;
    }
}

// For every catalogue blend, at three temperatures and for both kinds, the two phases from
// saturationAtT must have equal ln fugacities per component and equal pressure. The incipient
// phase's fractions must also sum to 1.
TEST(BlendSaturation, PhasesHaveEqualFugacitiesAndPressure)
{
    for (const Blend& b : catalogueBlends()) {
        Mixture& m = mixture(b.name);
        const Composition z = moleFractions(b.name);
        const int n = int(b.files.size());
        for (double celsius : {-40.0, 0.0, 40.0}) {
            for (SaturationKind kind : {SaturationKind::Bubble, SaturationKind::Dew}) {
                const double T = zeroCelsius + celsius;
                const SaturationResult r = m.saturationAtT(T, span(z, b.name), kind);
                Composition lnfL{}, lnfV{};
                double pL = 0, pV = 0;
                // fugacities fills the array with ln fugacities and returns, in its last argument,
                // the pressure the model gives at that density. This lets each phase's pressure be
                // compared with r.p.
                m.model().fugacities(T, r.rhoL, r.x.data(), lnfL.data(), pL);
                m.model().fugacities(T, r.rhoV, r.y.data(), lnfV.data(), pV);
                for (int i = 0; i < n; ++i)
                    EXPECT_NEAR(lnfL[i] - lnfV[i], 0, 1e-10) << b.name << " component " << i << " at " << celsius;
                EXPECT_NEAR(pV / r.p, 1, 1e-12) << b.name;
                // The liquid-vapour pressure mismatch is divided by rhoL*R*T, which makes it
                // dimensionless with a scale set by the dense phase.
                EXPECT_NEAR((pL - pV) / (r.rhoL * m.model().R() * T), 0, 1e-11) << b.name;
                // At a bubble point the liquid is the blend itself, so the computed phase is the
                // vapour y. At a dew point the computed phase is the liquid x.
                double sum = 0;
                for (int i = 0; i < n; ++i)
                    sum += kind == SaturationKind::Bubble ? r.y[i] : r.x[i];
                EXPECT_NEAR(sum, 1, 1e-14);
            }
        }
    }
}

// Round trip: the pressure found from T, passed back to saturationAtP with the same kind, must
// return T within 1e-9 K, at three temperatures per blend.
TEST(BlendSaturation, SaturationAtPressureGivesBackTheTemperature)
{
    for (const Blend& b : catalogueBlends()) {
        Mixture& m = mixture(b.name);
        const Composition z = moleFractions(b.name);
        for (double celsius : {-45.0, 5.0, 50.0}) {
            for (SaturationKind kind : {SaturationKind::Bubble, SaturationKind::Dew}) {
                const double T = zeroCelsius + celsius;
                const SaturationResult byT = m.saturationAtT(T, span(z, b.name), kind);
                const SaturationResult byP = m.saturationAtP(byT.p, span(z, b.name), kind);
                EXPECT_NEAR(byP.T, T, 1e-9) << b.name << " at " << celsius;
            }
        }
    }
}

TEST(BlendSaturation, GlidesMatchTheCheckValues)
{
    struct Glide {
        const char* blend;
        double bar, dewCelsius, bubbleCelsius;
    };
    // Each row gives dew and bubble temperatures in Celsius at one pressure in bar, with dew above
    // bubble. For R407C at 3 bar the glide is -11.664 - (-18.186) = 6.52 K.
    const Glide glides[] = {
        {"R407C", 3, -11.6638644674, -18.1862888542}, {"R407C", 8, 16.8451357346, 10.9985214696},
        {"R404A", 25, 53.7587617006, 53.4959340586},  {"R410A", 8, 0.0764184248621, -0.0275065767215},
        {"R507A", 8, 8.12787313176, 8.10213634473},
    };
    for (const Glide& g : glides) {
        Mixture& m = mixture(g.blend);
        const Composition z = moleFractions(g.blend);
        EXPECT_NEAR(m.saturationAtP(g.bar * 100, span(z, g.blend), SaturationKind::Dew).T - zeroCelsius, g.dewCelsius, 1e-6) << g.blend;
        EXPECT_NEAR(m.saturationAtP(g.bar * 100, span(z, g.blend), SaturationKind::Bubble).T - zeroCelsius, g.bubbleCelsius, 1e-6) << g.blend;
    }
    // R407C glides about 7 K at 1 bar and 5 K at 20 bar; R507A is nearly azeotropic
    auto glide = [&](const char* name, double bar) {
        Mixture& m = mixture(name);
        const Composition z = moleFractions(name);
        // The glide is the dew temperature minus the bubble temperature at the same pressure.
        return m.saturationAtP(bar * 100, span(z, name), SaturationKind::Dew).T - m.saturationAtP(bar * 100, span(z, name), SaturationKind::Bubble).T;
    };
    EXPECT_NEAR(glide("R407C", 1), 7.0, 0.5);
    EXPECT_NEAR(glide("R407C", 20), 5.0, 0.5);
    EXPECT_LT(glide("R507A", 1), 0.05);
}

// Each call must throw FluidError rather than return a value. The inputs are a zero or negative
// fraction, T of 100 K, T as NaN, a pressure of 1e5 (1000 bar), a pressure below the triple points
// and T above the critical point.
TEST(BlendSaturation, BadCompositionsAndRangesAreRefused)
{
    Mixture& m = mixture("R410A");
    // A zero fraction is refused just as a negative one is.
    const Composition zeroFraction{1.0, 0.0};
    EXPECT_THROW(m.saturationAtT(250, span(zeroFraction, "R410A"), SaturationKind::Bubble), FluidError);
    const Composition negative{1.2, -0.2};
    EXPECT_THROW(m.saturationAtT(250, span(negative, "R410A"), SaturationKind::Bubble), FluidError);
    const Composition z = moleFractions("R410A");
    EXPECT_THROW(m.saturationAtT(100, span(z, "R410A"), SaturationKind::Dew), FluidError);
    EXPECT_THROW(m.saturationAtT(std::nan(""), span(z, "R410A"), SaturationKind::Dew), FluidError);
    EXPECT_THROW(m.saturationAtP(1e5, span(z, "R410A"), SaturationKind::Dew), FluidError);
    EXPECT_THROW(m.saturationAtP(1e-3, span(z, "R410A"), SaturationKind::Bubble), FluidError) << "below the triple points";
    EXPECT_THROW(m.saturationAtT(273.15 + 90, span(z, "R410A"), SaturationKind::Bubble), FluidError) << "above the critical point";
}

} // namespace
} // namespace fluids::test
