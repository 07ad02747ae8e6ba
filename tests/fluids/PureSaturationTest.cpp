// Saturation of the pure fluids: published check values, exact phase equilibrium, the
// critical point, the normal boiling point and the IIR reference state.

#include "FluidTestData.h"

#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fluids::test {
namespace {

// Kelvin offset for the Celsius temperatures of the check table.
constexpr double zeroCelsius = 273.15;

// One check-table row, with pressure in bar and per-mass properties. The tests divide p by 100 and
// multiply or divide by the molar mass to compare.
struct SaturationCheck {
    const char* fluid;
    double celsius;
    double bar;
    double rhoL, rhoV; // kg/m3
    double hL, hV;     // kJ/kg, IIR
    double sL, sV;     // kJ/(kg K), IIR
};

// From an independent implementation of the same equations of state: rows of check-values.csv (see README.md).
const SaturationCheck saturationChecks[] = {
    {"R134a", -35, 0.661442069561, 1403.14758795, 3.52090836959, 154.444743636, 377.167966438, 0.822303667975, 1.75752610258},
    {"R134a", 45, 11.5992423834, 1125.05414645, 57.6571597533, 263.942938018, 421.519107946, 1.21394404871, 1.7092329688},
    {"R22", -35, 1.32025869034, 1392.10784568, 6.02474445844, 160.365996922, 390.431994404, 0.845905233136, 1.81196022991},
    {"R22", 45, 17.2921117024, 1106.00347655, 75.4566542593, 256.364125248, 416.954517677, 1.18718150899, 1.69194464722},
    {"R32", -35, 2.21379972394, 1165.68869541, 6.24763225171, 141.306735933, 504.210846191, 0.772327330705, 2.29617410903},
    {"R32", 45, 27.9478102558, 867.264414471, 84.8586776014, 286.307874854, 510.293679046, 1.28472447258, 1.98875025977},
    {"R125", -35, 1.84869464167, 1465.28364978, 11.9849604035, 158.140001723, 314.838592176, 0.83753255159, 1.49551529546},
    {"R125", 45, 22.6074004697, 1047.68168505, 166.953745045, 262.519354495, 347.046068156, 1.20670425997, 1.47238621396},
    {"R143a", -35, 1.74992329499, 1132.29084969, 7.98765782292, 150.153338916, 367.94995583, 0.806530908552, 1.72106635644},
    {"R143a", 45, 20.5886132834, 833.058327066, 103.244574683, 274.259169501, 402.606000687, 1.24571967377, 1.64913577054},
    {"R290", -35, 1.37225548421, 572.581621651, 3.20422524396, 116.485590817, 534.446924891, 0.675536565215, 2.43057051052},
    {"R290", 45, 15.3431406849, 458.404769294, 34.1455871717, 321.78968453, 618.117127134, 1.40461152909, 2.3360194895},
};

// The tolerance is scaled by |expected|: 1e-6 of 377.17 kJ/kg allows 3.8e-4. An expected value of
// 0 would demand an exact match.
void expectRelative(double actual, double expected, double tolerance, const std::string& what)
{
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected)) << what;
}

TEST(PureSaturation, ReproducesCheckValues)
{
    for (const SaturationCheck& c : saturationChecks) {
        PureFluid& f = pureFluid(c.fluid);
        const double M = f.model().molarMass;
        // Both phases are evaluated at the saturation densities, so h and s come from the model at
        // that point.
        const PureSaturationPoint sat = f.saturationPointAtT(zeroCelsius + c.celsius);
        const StateProperties l = f.model().properties(sat.T, sat.rhoL);
        const StateProperties v = f.model().properties(sat.T, sat.rhoV);
        const std::string at = std::string(c.fluid) + " at " + number(c.celsius) + " C: ";
        expectRelative(sat.p / 100, c.bar, 1e-6, at + "p");
        // mol/L times g/mol gives g/L, which equals kg/m3.
        expectRelative(sat.rhoL * M, c.rhoL, 1e-6, at + "rhoL");
        expectRelative(sat.rhoV * M, c.rhoV, 1e-6, at + "rhoV");
        expectRelative(l.h / M, c.hL, 1e-6, at + "hL");
        expectRelative(v.h / M, c.hV, 1e-6, at + "hV");
        expectRelative(l.s / M, c.sL, 1e-6, at + "sL");
        expectRelative(v.s / M, c.sV, 1e-6, at + "sV");
    }
}

// Equilibrium means equal pressure and equal Gibbs energy in both phases. Both are checked on
// dimensionless scales.
TEST(PureSaturation, PhasesAreInExactEquilibrium)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        const PureFluidModel& m = f.model();
        // The loop takes 23 steps from Tmin + 1 K towards Tc and skips everything below 223.15 K
        // (-50 C).
        for (double T = m.Tmin + 1; T < m.Tc; T += (m.Tc - m.Tmin) / 23) {
            if (T < 223.15)
                continue;
            const PureSaturationPoint sat = f.saturationPointAtT(T);
            const StateProperties l = m.properties(T, sat.rhoL), v = m.properties(T, sat.rhoV);
            // A cold liquid's pressure is a small difference of large terms (Z ~ 1e-3), so its
            // rounding floor is near 1e-9 of p; measured on the liquid's own scale rho R T
            // it is exact, and from -30 C upwards also to 1e-10 of p.
            EXPECT_NEAR((l.p - v.p) / (sat.rhoL * m.R * T), 0, 1e-11) << name << " at " << T;
            // Only from 243.15 K (-30 C) upwards is the plain pressure ratio held to 1e-10.
            if (T >= 243.15) {
                EXPECT_NEAR(l.p / v.p, 1, 1e-10) << name << " at " << T;
            }
            EXPECT_NEAR(v.p / sat.p, 1, 1e-12) << name << " at " << T;
            // Dividing g by R T makes the difference dimensionless, so one tolerance suits every
            // temperature.
            EXPECT_NEAR((l.g - v.g) / (m.R * T), 0, 1e-10) << name << " at " << T;
            // The liquid root must be denser than the vapour root at every point.
            EXPECT_GT(sat.rhoL, sat.rhoV);
        }
    }
}

// Feeding satT's pressure back into satP must return the same T to 1e-9 K and both densities to
// 1e-9 relative.
TEST(PureSaturation, SaturationAtPressureInvertsSaturationAtTemperature)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        for (double celsius : {-60.0, -20.0, 0.0, 30.0, 60.0}) {
            const PureSaturationPoint byT = f.saturationPointAtT(zeroCelsius + celsius);
            const PureSaturationPoint byP = f.saturationPointAtP(byT.p);
            EXPECT_NEAR(byP.T, byT.T, 1e-9) << name << " at " << celsius;
            EXPECT_NEAR(byP.rhoL / byT.rhoL, 1, 1e-9) << name;
            EXPECT_NEAR(byP.rhoV / byT.rhoV, 1, 1e-9) << name;
        }
    }
}

TEST(PureSaturation, ConvergesCloseToTheCriticalPoint)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        const PureFluidModel& m = f.model();
        // At 0.01 K below Tc, the two densities still straddle rhoc and p lies within 0.1 % of pc.
        // At 0.01 K above Tc, saturation must throw.
        const PureSaturationPoint near = f.saturationPointAtT(m.Tc - 0.01);
        EXPECT_GT(near.rhoL, m.rhoc) << name;
        EXPECT_LT(near.rhoV, m.rhoc) << name;
        EXPECT_NEAR(near.p / m.pc, 1, 1e-3) << name;
        EXPECT_THROW(f.saturationPointAtT(m.Tc + 0.01), FluidError) << name;
    }
}

TEST(PureSaturation, CriticalPointIsTheEquationsOwnAndMatchesThePublishedOne)
{
    // Published critical points (K, kPa, mol/L); the papers give pc to 4-5 digits, and the
    // equation's own critical point, where saturation ends, lies within those digits.
    struct Critical {
        const char* fluid;
        double T, p, rho;
    };
    const Critical published[] = {
        {"R134a", 374.21, 4059.28, 5.017053}, {"R22", 369.295, 4990.0, 6.05822}, {"R32", 351.255, 5782.0, 8.1500846},
        {"R125", 339.173, 3617.7, 4.779}, {"R143a", 345.857, 3761.0, 5.12845}, {"R290", 369.89, 4251.2, 5.0},
        {"R1234yf", 367.85, 3384.4, 4.18}, {"R1234zeE", 382.513, 3634.9, 4.29},
    };
    for (const Critical& c : published) {
        const PureFluidModel& m = pureFluid(c.fluid).model();
        // Tc is checked to 0.01 K absolute. pc is checked to 3e-4 relative, about 1.2 kPa on
        // 4059.28 kPa.
        EXPECT_NEAR(m.Tc, c.T, 0.01) << c.fluid;
        EXPECT_NEAR(m.pc / c.p, 1, 3e-4) << c.fluid;
        EXPECT_NEAR(m.rhoc / c.rho, 1, 2e-3) << c.fluid;
        double p = 0, dpdrho = 0;
        // Fills p and dp/drho through its reference arguments.
        m.pressure(m.Tc, m.rhoc, p, dpdrho);
        // An ideal gas has dp/drho = R T. Dividing by R Tc measures the slope against that value,
        // and at the critical point it must vanish.
        EXPECT_NEAR(dpdrho / (m.R * m.Tc), 0, 1e-6) << c.fluid << ": the critical isotherm is flat there";
    }
}

TEST(PureSaturation, NormalBoilingPoints)
{
    // Normal boiling points of the equations of state (K).
    const std::pair<const char*, double> nbp[] = {{"R134a", 247.076}, {"R22", 232.340}, {"R32", 221.499}, {"R125", 225.061},
                                                  {"R143a", 225.909}, {"R290", 231.036}, {"R1234yf", 243.692}, {"R1234zeE", 254.177}};
    // 101.325 kPa is one standard atmosphere. Each boiling point must match to 2 mK.
    for (const auto& [name, T] : nbp)
        EXPECT_NEAR(pureFluid(name).saturationPointAtP(101.325).T, T, 2e-3) << name;
}

TEST(PureSaturation, DefaultReferenceStateIsIIR)
{
    for (const char* name : allPureFluids) {
        PureFluid& f = pureFluid(name);
        const PureFluidModel& m = f.model();
        // IIR fixes saturated liquid at 0 C to h = 200 kJ/kg and s = 1 kJ/(kg K). Molar values are
        // divided by the molar mass before comparison.
        const PureSaturationPoint sat = f.saturationPointAtT(zeroCelsius);
        const StateProperties l = m.properties(zeroCelsius, sat.rhoL);
        // propane keeps its published constants, which were chosen for IIR to about 1e-8
        const double tolerance = std::string(name) == "R290" ? 1e-7 : 1e-12;
        // The relative tolerance becomes an absolute one: 1e-12 of 200 kJ/kg.
        EXPECT_NEAR(l.h / m.molarMass, 200, 200 * tolerance) << name;
        EXPECT_NEAR(l.s / m.molarMass, 1, tolerance) << name;
    }
}

} // namespace
} // namespace fluids::test
