#pragma once

#include "fluids/FileField.h"
#include "fluids/PureFluidModel.h"

#include <filesystem>

namespace fluids {

// Reads one of our JSON fluid files into an equation of state. Throws FluidError; a file whose
// numbers cannot make an equation of state is refused with the field that is wrong.
PureFluidModel loadFluidFile(const std::filesystem::path& path);
// Reads one "power" term list (n, t, d, l and optionally m); shared with the mixture file's
// departure functions.
void readPowerTerms(const FileField& term, ResidualHelmholtz& residual);

} // namespace fluids
