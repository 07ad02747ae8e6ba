#pragma once

#include "windows/common/inputs/SaturationProperties.h"

#include <optional>

// Where a refrigerant has a saturation state, as the property library answers: the condition
// fields can be coupled from the lowest temperature and pressure up to the critical point.
// Found by bisection on the library's own answers, so that a limit told to the user is the one
// at which the coupling stops; for a blend it is where both its bubble and its dew point exist.
// In °C and bar absolute.
struct SaturationRange
{
    double lowestTemperature = 0;
    double criticalTemperature = 0;
    double lowestPressure = 0;
    double criticalPressure = 0;

    // Nothing when the refrigerant has no saturation state even at 0 °C (no fluid set up).
    static std::optional<SaturationRange> find(SaturationProperties& properties);

    // The largest subcooling (K) of the liquid leaving a condenser at a dew temperature whose
    // state the library still evaluates: beyond it the liquid would be colder than the lowest
    // temperature the library answers at the condensing pressure. Nothing when the condensing
    // point itself cannot be evaluated.
    static std::optional<double> largestSubcooling(SaturationProperties& properties, double condensingDew);
};
