#include "windows/common/inputs/SaturationRange.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace {

constexpr int bubblePoint = 1;
constexpr int dewPoint = 2;

// Inside the saturation range of every refrigerant of the catalogue.
constexpr double probeCelsius = 0;
// Beyond the range of any refrigerant: absolute zero, no pressure, and far above any critical point.
constexpr double absoluteZeroCelsius = -273.15;
constexpr double hottestCelsius = 2000;
constexpr double highestBar = 10000;

// Enough for a limit told with two decimals.
constexpr double relativeTolerance = 1e-6;
constexpr int maximumSteps = 80;

// The last value that holds, between one that holds and one that does not.
double edge(const std::function<bool(double)>& holds, double inside, double outside)
{
    for (int step = 0; step < maximumSteps; ++step) {
        if (std::fabs(outside - inside) <= relativeTolerance * std::max(1.0, std::fabs(inside)))
            break;
        const double middle = (inside + outside) / 2;
        (holds(middle) ? inside : outside) = middle;
    }
    return inside;
}

bool finite(const std::function<double()>& evaluate)
{
    try {
        return std::isfinite(evaluate());
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::optional<SaturationRange> SaturationRange::find(SaturationProperties& properties)
{
    // A pressure holds where the bubble and the dew temperature exist, a temperature where its dew
    // pressure exists and holds: what the coupling of a dew temperature or a pressure evaluates.
    const auto pressureHolds = [&](double p) {
        return finite([&] { return properties.saturationTemperature(p, bubblePoint); })
            && finite([&] { return properties.saturationTemperature(p, dewPoint); });
    };
    const auto temperatureHolds = [&](double t) {
        double p = 0;
        return finite([&] { return p = properties.dewPressure(t); }) && pressureHolds(p);
    };
    if (!temperatureHolds(probeCelsius))
        return std::nullopt;
    const double probePressure = properties.dewPressure(probeCelsius);
    SaturationRange range;
    range.lowestTemperature = edge(temperatureHolds, probeCelsius, absoluteZeroCelsius);
    range.criticalTemperature = edge(temperatureHolds, probeCelsius, hottestCelsius);
    range.lowestPressure = edge(pressureHolds, probePressure, 0);
    range.criticalPressure = edge(pressureHolds, probePressure, highestBar);
    return range;
}

std::optional<double> SaturationRange::largestSubcooling(SaturationProperties& properties, double condensingDew)
{
    double pressure = 0;
    double bubble = 0;
    if (!finite([&] { return pressure = properties.dewPressure(condensingDew); })
        || !finite([&] { return bubble = properties.saturationTemperature(pressure, bubblePoint); }))
        return std::nullopt;
    // What the coupling and the calculation evaluate: the enthalpy of the subcooled liquid.
    const auto holds = [&](double subcooling) {
        return finite([&] { return properties.enthalpy(bubble - subcooling, pressure); });
    };
    if (!holds(0))
        return std::nullopt;
    return edge(holds, 0, bubble - absoluteZeroCelsius);
}
