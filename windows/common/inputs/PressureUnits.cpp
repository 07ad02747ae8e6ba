#include "windows/common/inputs/PressureUnits.h"

#include "model/clsConvert.h"

double psiaFromBar(double bar)
{
    clsConvert si;
    si.Initialize(0);
    clsConvert english;
    english.Initialize(1);
    return english.ConvertUnitsApp(si.ConvertUnitsRefprop(bar, PropertyCode::Pressure), PropertyCode::Pressure);
}
