#pragma once

#include "fluids/PureFluidModel.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace fluids {

// Reads one of our JSON fluid files into an equation of state. Throws FluidError.
PureFluidModel loadFluidFile(const std::filesystem::path& path);
// Reads residual terms ("power", "gaussian") as our files write them; shared with the mixture file.
void readResidual(const nlohmann::json& terms, ResidualHelmholtz& residual);

} // namespace fluids
