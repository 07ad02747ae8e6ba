#pragma once

#include "fluids/PureFluidModel.h"

namespace fluids {

// The equation of state's own critical point (dp/drho = 0 at the flattest point of the
// critical isotherm), found near the published one. Saturation ends exactly here; the
// published values, given to four or five digits, can differ slightly.
struct CriticalPoint {
    double T = 0;
    double p = 0;
    double rho = 0;
};

CriticalPoint findCriticalPoint(const PureFluidModel& model);

} // namespace fluids
