#include "windows/common/inputs/PressureUnits.h"

#include "model/clsConvert.h"

namespace {

double convertPressure(double value, int fromUnit, int toUnit)
{
    clsConvert from;
    from.Initialize(fromUnit);
    clsConvert to;
    to.Initialize(toUnit);
    return to.ConvertUnitsApp(from.ConvertUnitsRefprop(value, PropertyCode::Pressure), PropertyCode::Pressure);
}

} // namespace

double psiaFromBar(double bar)
{
    return convertPressure(bar, 0, 1);
}

double barFromPsia(double psia)
{
    return convertPressure(psia, 1, 0);
}
