#pragma once

#include <string>
#include <vector>

// Shaft power over absorbed power of the range's motors at their rated load.
constexpr double motorEfficiency = 0.9;

// A three-phase motor of the sample range at 400 V / 50 Hz: its current as a function of the
// absorbed (electrical) power, the full-load and locked-rotor currents.
struct MotorData {
    double nominalPower = 0;            // kW shaft, a standard size
    std::vector<double> current;        // I(P) coefficients c1..c5, P in kW, I in A
    double worstCurrentFitError = 0;    // A
    double fullLoadCurrent = 0;         // A
    double lockedRotorCurrent1 = 0;     // A, direct start
    double lockedRotorCurrent2 = 0;     // A, reduced start (part winding or star-delta); 0 without
};

// The smallest standard motor size that delivers the power (kW); throws above the largest.
double standardMotorSize(double power);

// The motor of that nominal size, for the start mode of the catalogue (1 star-delta,
// 2 part winding, otherwise direct).
MotorData designMotor(double nominalPower, int startMode);

// The current of an inverter-driven motor from its power factor, as the program computes it.
double inverterCurrent(double power, const std::vector<double>& powerFactor);

// Power-factor coefficients (P2, P, 1) of an inverter-driven motor whose power factor peaks
// at the given power.
std::vector<double> inverterPowerFactor(double ratedPower);

std::string nominalPowerText(double nominalPower);
