#pragma once

#include <array>

namespace fluids {

constexpr int maxComponents = 20;
using Composition = std::array<double, maxComponents>;

// Quality markers of single-phase states, as the routines report them.
constexpr double qualitySubcooled = -998;
constexpr double qualitySuperheated = 998;
constexpr double qualitySupercritical = 999;
// cv, cp and w have no meaning for a two-phase mixture of liquid and vapour.
constexpr double undefinedProperty = -9999990;

// A saturation point: bubble (liquid of the given composition) or dew (vapour of it).
struct SaturationResult {
    double T = 0;
    double p = 0;
    double rhoL = 0;
    double rhoV = 0;
    Composition x{}; // liquid
    Composition y{}; // vapour
};

// The outcome of a flash, in the library's units (K, kPa, mol/L, J/mol, J/(mol K), m/s).
// Two-phase: q is the molar vapour fraction, rho/u/h/s the molar averages of the two phases.
struct FlashResult {
    double T = 0;
    double p = 0;
    double rho = 0;
    double rhoL = 0;
    double rhoV = 0;
    Composition x{};
    Composition y{};
    double q = 0;
    double u = 0;
    double h = 0;
    double s = 0;
    double cv = 0;
    double cp = 0;
    double w = 0;
};

} // namespace fluids
