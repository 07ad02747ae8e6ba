#pragma once

#include "fluids/Mixture.h"

#include <string>
#include <vector>

namespace fluids::test {

// A blend of the sample catalogue: component file names and mass fractions.
struct Blend {
    const char* name;
    std::vector<std::string> files;
    std::vector<double> massFractions;
};

const std::vector<Blend>& catalogueBlends();
const Blend& blend(const std::string& name);
// Set up once per test program, with hmx.bnc from data/Fluids.
Mixture& mixture(const std::string& name);
// The blend's mole fractions.
Composition moleFractions(const std::string& name);

} // namespace fluids::test
