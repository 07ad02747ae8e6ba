#pragma once

#include "fluids/PureFluid.h"

#include <filesystem>
#include <memory>
#include <string>

namespace fluids::test {

// data/Fluids of the source tree (QUENDRIX_SOURCE_DIR) or of the program folder.
std::filesystem::path fluidFolder();
std::string fluidFile(const std::string& name);
// The pure fluids shipped in data/Fluids, by file name without extension.
inline const char* const allPureFluids[] = {"R134a", "R22", "R32", "R125", "R143a", "R290", "R1234yf", "R1234zeE"};
// Loaded once per test program; the objects hold no state that a test could disturb.
PureFluid& pureFluid(const std::string& name);

} // namespace fluids::test
