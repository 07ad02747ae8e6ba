#pragma once

#include "windows/common/inputs/ValueRange.h"

#include <QStringList>

// The temperatures a temperature field of a selection window accepts: what the property library
// can take for at least one refrigerant of the catalogue. The fluid files bound each equation
// of state from below by the triple point and from above by the equation's upper limit; the
// widest of them belong to propane (85.525 K to 650 K, R143a also reaching 650 K). Rounded
// inwards to whole degrees Celsius: -187 °C to 376 °C. A temperature that no refrigerant can
// have is refused where it is typed; one that the chosen refrigerant cannot have (a dew point
// above its critical point) is the saturation coupling's to tell.
class TemperatureBounds
{
public:
    // In the unit system's temperature unit: 0 °C, 1 °F.
    static ValueRange inUnits(int measureUnit);
    // The value fields that hold a temperature: the dew and mean temperatures and the oil cooling.
    static const QStringList& fields();
};
