#pragma once

#include "fluids/Fluid.h"

#include <memory>
#include <string>

namespace fluids {

// Builds the fluid the set-up routine names: componentCount file names from the "|"-separated
// list (surrounding blanks ignored) and, for two or more components, the mixture file.
// Throws FluidError.
std::unique_ptr<Fluid> setUpFluid(int componentCount, const std::string& fileList, const std::string& mixtureFile);

} // namespace fluids
