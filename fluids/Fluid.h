#pragma once

#include "fluids/FlashResult.h"

#include <span>

namespace fluids {

enum class SaturationKind { Bubble = 1, Dew = 2 };

// What every routine sees: a pure fluid or a mixture at the composition of each call.
// Failures throw FluidError.
class Fluid {
public:
    virtual ~Fluid() = default;

    virtual int componentCount() const = 0;
    virtual double componentMolarMass(int i) const = 0;

    virtual SaturationResult saturationAtT(double T, std::span<const double> z, SaturationKind kind) = 0;
    virtual SaturationResult saturationAtP(double p, std::span<const double> z, SaturationKind kind) = 0;
    virtual FlashResult flashTP(double T, double p, std::span<const double> z) = 0;
    virtual FlashResult flashPH(double p, double h, std::span<const double> z) = 0;
    virtual FlashResult flashPS(double p, double s, std::span<const double> z) = 0;
    // Of two states with this T and s, lowerDensityRoot picks the one of lower density.
    virtual FlashResult flashTS(double T, double s, std::span<const double> z, bool lowerDensityRoot) = 0;

    double molarMass(std::span<const double> z) const;
};

} // namespace fluids
