#pragma once

#include "fluids/MixtureModel.h"

#include <filesystem>

namespace fluids {

// Builds the mixture model of the given components from our mixture file (hmx.bnc): for each
// pair its reducing-function parameters, departure weight F and departure function. A pair the
// file does not hold is refused. Throws FluidError.
MixtureModel loadMixture(std::vector<PureFluidModel> components, const std::filesystem::path& path);

} // namespace fluids
