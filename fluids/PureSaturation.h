#pragma once

#include "fluids/PureFluidModel.h"

namespace fluids {

// One point of a pure fluid's vapour-liquid equilibrium.
struct PureSaturationPoint {
    double T = 0;
    double p = 0;
    double rhoL = 0;
    double rhoV = 0;
};

// The exact equilibrium at T: equal pressure and equal Gibbs energy in both phases, solved by
// Newton's method in the two densities (Akasaka 2008) from the given starting densities.
PureSaturationPoint solvePureSaturationAtT(const PureFluidModel& model, double T, double rhoL, double rhoV);

} // namespace fluids
