/*
 * Tests the physical models behind the generated catalogue: volumetric and isentropic efficiency
 * for reciprocating and screw compressors, and the motor data from designMotor together with the
 * inverter power factor and current. Each test checks trends and bounds rather than exact values.
 */
#include "tools/catalogue/CompressorPhysics.h"
#include "tools/catalogue/MotorModel.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CompressorPhysics, VolumetricEfficiencyFallsWithPressureRatio)
{
    for (CompressorKind kind : {CompressorKind::Reciprocating, CompressorKind::Screw}) {
        // Starting at 1 means the first efficiency must already be below 1.
        double previous = 1;
        // Ratios run from 1.5 to 15 in steps of 0.5, 28 values reached exactly because 0.5 adds
        // without rounding; the efficiency must fall at each step and stay above 0.2.
        for (double ratio = 1.5; ratio <= 15; ratio += 0.5) {
            const double lambda = volumetricEfficiency(kind, 0.045, ratio, 1);
            EXPECT_LT(lambda, previous) << "ratio " << ratio;
            EXPECT_GT(lambda, 0.2) << "ratio " << ratio;
            previous = lambda;
        }
    }
    // Clearance re-expansion: more clearance, less volume delivered.
    EXPECT_LT(volumetricEfficiency(CompressorKind::Reciprocating, 0.06, 8, 1),
              volumetricEfficiency(CompressorKind::Reciprocating, 0.03, 8, 1));
    // Screw leakage weighs less at higher speed.
    EXPECT_GT(volumetricEfficiency(CompressorKind::Screw, 0, 8, 1.4), volumetricEfficiency(CompressorKind::Screw, 0, 8, 1));
}

TEST(CompressorPhysics, ScrewEfficiencyPeaksAtTheBuiltInPressureRatio)
{
    for (double volumeRatio : {2.2, 2.6, 3.0}) {
        // The built-in pressure ratio is the volume ratio to the power 1.12; 2.6 gives about 2.92.
        // The efficiency there must beat the values at 0.8 and 1.25 times that ratio.
        const double builtIn = std::pow(volumeRatio, 1.12);
        const double best = isentropicEfficiency(CompressorKind::Screw, volumeRatio, builtIn, 1);
        EXPECT_GT(best, isentropicEfficiency(CompressorKind::Screw, volumeRatio, builtIn * 0.8, 1));
        EXPECT_GT(best, isentropicEfficiency(CompressorKind::Screw, volumeRatio, builtIn * 1.25, 1));
    }
    // At a high pressure ratio the larger built-in volume ratio does better.
    EXPECT_GT(isentropicEfficiency(CompressorKind::Screw, 3.0, 8, 1), isentropicEfficiency(CompressorKind::Screw, 2.2, 8, 1));
}

TEST(MotorModel, CurrentPolynomialFollowsTheMotorWithinAFractionOfAnAmpere)
{
    for (double size : {4.0, 15.0, 55.0}) {
        const MotorData motor = designMotor(size, 2);
        EXPECT_LT(motor.worstCurrentFitError, 0.05 * motor.fullLoadCurrent) << size << " kW";
        // The rated input is the size divided by 0.9; 15 kW gives 16.67 kW, where the
        // fourth-degree current polynomial is evaluated.
        const double ratedInput = size / 0.9;
        const double atRated = motor.current[0] + motor.current[1] * ratedInput + motor.current[2] * std::pow(ratedInput, 2) +
                               motor.current[3] * std::pow(ratedInput, 3) + motor.current[4] * std::pow(ratedInput, 4);
        // The full-load current leaves room above the current at the rated power.
        EXPECT_GT(motor.fullLoadCurrent, atRated) << size << " kW";
        EXPECT_LT(motor.fullLoadCurrent, 1.2 * atRated) << size << " kW";
        // The first locked-rotor current is 6.5 times the full-load current, rounded; the second
        // is 0.6 times the first, rounded, and it is 0 when the second argument is 0.
        EXPECT_DOUBLE_EQ(motor.lockedRotorCurrent1, std::round(motor.fullLoadCurrent * 6.5));
        EXPECT_DOUBLE_EQ(motor.lockedRotorCurrent2, std::round(motor.lockedRotorCurrent1 * 0.6));
    }
    EXPECT_EQ(designMotor(15, 0).lockedRotorCurrent2, 0);
    // standardMotorSize rounds up to a listed size: 12 gives 15, 15 stays 15, and a size beyond
    // the list throws.
    EXPECT_DOUBLE_EQ(standardMotorSize(12), 15);
    EXPECT_DOUBLE_EQ(standardMotorSize(15), 15);
    EXPECT_THROW(standardMotorSize(1000), std::runtime_error);
}

TEST(MotorModel, InverterPowerFactorPeaksAtTheRatedPower)
{
    const std::vector<double> pf = inverterPowerFactor(40);
    // The power factor is a quadratic in power whose coefficients come in the order square,
    // linear, constant; it must reach 0.92 at the rated 40 kW and be lower at half load.
    const auto factor = [&](double p) { return pf[0] * p * p + pf[1] * p + pf[2]; };
    EXPECT_NEAR(factor(40), 0.92, 1e-12);
    EXPECT_LT(factor(20), factor(40));
    EXPECT_GT(factor(4), 0.6);
    // The program's current: P / (sqrt(3) pf V).
    EXPECT_NEAR(inverterCurrent(40, pf), 40000 / (std::sqrt(3.0) * 0.92 * 400), 1e-9);
}
