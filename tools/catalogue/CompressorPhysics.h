#pragma once

#include "tools/catalogue/RangeDescription.h"
#include "tools/catalogue/RatingCycle.h"

// One running condition of a machine: the share of its displacement that works (capacity
// step) and its speed relative to the nominal one (motor speed or drive frequency).
struct Running {
    double load = 1;
    double speed = 1;
    double volumeRatio = 0; // screws: overrides the model's built-in volume ratio when set
};

struct Performance {
    double capacity = 0;  // kW
    double power = 0;     // kW absorbed
    double massFlow = 0;  // kg/h
    double dischargeTemperature = 0; // C, full load
};

// The physical model of the sample range: mass flow from displacement, suction density and a
// volumetric efficiency falling with the pressure ratio (clearance re-expansion for
// reciprocating machines, leakage for screws); absorbed power from the isentropic work and an
// isentropic efficiency that depends on the pressure ratio (for screws on its distance from
// the built-in pressure ratio); discharge temperature from the real end of compression.
Performance perform(CompressorKind kind, const ModelDescription& model, const Running& running, RatingCycle& cycle,
                    Point point);

double volumetricEfficiency(CompressorKind kind, double clearance, double pressureRatio, double speed);
double isentropicEfficiency(CompressorKind kind, double volumeRatio, double pressureRatio, double speed);
