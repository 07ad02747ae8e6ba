#pragma once

#include "fluids/Fluid.h"
#include "fluids/MixtureModel.h"

namespace fluids {

// A bubble point (bulk liquid of composition z, incipient vapour) or a dew point (bulk vapour,
// incipient liquid) of a mixture.
struct MixtureSaturationPoint {
    double T = 0;
    double p = 0;
    double rhoBulk = 0;
    double rhoIncipient = 0;
    Composition incipient{};
};

enum class SaturationSpec { Temperature, Pressure };

// The exact equilibrium: equal fugacity of every component and equal pressure in both phases,
// at the given T or p. Newton's method in (ln rho', ln rho'', incipient mole fractions[, ln T])
// from the start given; the fugacities are analytic, their Jacobian is taken by differences
// (it steers the iteration only; the answer is set by the exact equations).
MixtureSaturationPoint solveMixtureSaturation(const MixtureModel& model, const double* z, SaturationKind kind,
                                              SaturationSpec given, double value, const MixtureSaturationPoint& start);

// A rough start from the components' ancillary vapour pressures (Raoult's law).
MixtureSaturationPoint raoultEstimate(const MixtureModel& model, const double* z, SaturationKind kind, double T);

} // namespace fluids
