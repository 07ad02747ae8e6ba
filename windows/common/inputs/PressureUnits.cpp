/*
 * Converts a pressure between bar and psia by passing it through one converter set to the source
 * unit system and another set to the target.
 */
#include "windows/common/inputs/PressureUnits.h"

#include "model/clsConvert.h"

namespace {

double pressureBetween(double pressure, int fromUnit, int toUnit)
{
    clsConvert from;
    from.Initialize(fromUnit);
    clsConvert to;
    to.Initialize(toUnit);
    return to.ConvertUnitsApp(from.ConvertUnitsRefprop(pressure, PropertyCode::Pressure), PropertyCode::Pressure);
}

} // namespace

double psiaFromBar(double bar)
{
    return pressureBetween(bar, 0, 1);
}

double barFromPsia(double psia)
{
    return pressureBetween(psia, 1, 0);
}
