#include "tools/catalogue/CompressorPhysics.h"

#include "tools/catalogue/NumberText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double polytropicExponent = 1.12; // re-expansion and built-in compression of the vapour
constexpr double recipOptimumRatio = 3.5;
// Share of the absorbed power that ends in the discharge gas: a suction-cooled reciprocating
// machine keeps its motor and friction losses in the gas; in a screw the injected oil takes
// part of the heat away.
constexpr double recipGasHeatShare = 1.0;
constexpr double screwGasHeatShare = 0.9;

// Unloaded cylinders and a slide valve in part load still absorb part of the full-load power.
double partLoadPowerShare(CompressorKind kind)
{
    return kind == CompressorKind::Screw ? 0.25 : 0.08;
}

} // namespace

double volumetricEfficiency(CompressorKind kind, double clearance, double pressureRatio, double speed)
{
    if (kind == CompressorKind::Reciprocating) {
        const double reExpansion = 1 - clearance * (std::pow(pressureRatio, 1 / polytropicExponent) - 1);
        const double heatingAndThrottling = (0.97 - 0.004 * pressureRatio) * (1 - 0.03 * (speed - 1));
        return reExpansion * heatingAndThrottling;
    }
    // Leakage through the clearances takes the same time whatever the speed, so it weighs
    // less at higher speed.
    return 0.96 - 0.010 * (pressureRatio - 1) / speed;
}

double isentropicEfficiency(CompressorKind kind, double volumeRatio, double pressureRatio, double speed)
{
    double eta;
    if (kind == CompressorKind::Reciprocating) {
        // Valve losses below the optimum ratio weigh less than re-expansion and heating above it.
        const double l = std::log(pressureRatio / recipOptimumRatio);
        eta = (0.70 - (l < 0 ? 0.10 : 0.08) * l * l) * (1 - 0.04 * (speed - 1));
    } else {
        const double builtIn = std::pow(volumeRatio, polytropicExponent);
        // Over-compression (ratio below the built-in one) costs less than under-compression.
        const double l = std::log(pressureRatio / builtIn);
        eta = (0.72 - (l < 0 ? 0.08 : 0.06) * l * l) * (1 - 0.06 * (speed - 1) * (speed - 1));
    }
    return std::max(eta, 0.2);
}

namespace {

Performance performAt(CompressorKind kind, const ModelDescription& model, const Running& running, RatingCycle& cycle,
                      Point point)
{
    const RatingStates& s = cycle.at(point);
    const double ratio = s.pc / s.pe;
    const double volumeRatio = running.volumeRatio > 0 ? running.volumeRatio : model.volumeRatio;
    const double lambda = volumetricEfficiency(kind, model.clearance, ratio, running.speed);
    const double eta = isentropicEfficiency(kind, volumeRatio, ratio, running.speed);
    if (lambda <= 0 || s.hIsentropic <= s.hSuction || s.hSuction <= s.hLiquid)
        throw std::runtime_error(model.id + ": no compression at this point");

    Performance p;
    const double fullMassFlow = lambda * model.displacement * running.speed * s.rhoSuction; // kg/h
    p.massFlow = fullMassFlow * running.load;
    p.capacity = p.massFlow * (s.hSuction - s.hLiquid) / 3600;
    const double fullPower = fullMassFlow * (s.hIsentropic - s.hSuction) / 3600 / eta;
    p.power = fullPower * (running.load + partLoadPowerShare(kind) * (1 - running.load));

    const double share = kind == CompressorKind::Screw ? screwGasHeatShare : recipGasHeatShare;
    const double gasWork = (s.hIsentropic - s.hSuction) * share / eta;
    p.dischargeTemperature = cycle.fluid().atPH(s.pc, s.hSuction + gasWork).T;
    return p;
}

} // namespace

Performance perform(CompressorKind kind, const ModelDescription& model, const Running& running, RatingCycle& cycle,
                    Point point)
{
    try {
        return performAt(kind, model, running, cycle, point);
    } catch (const std::exception& e) {
        throw std::runtime_error(model.id + " at " + numberText(point.x) + "/" + numberText(point.y) + ": " + e.what());
    }
}
