#pragma once

// The temperatures and pressures of the condition fields between a window's unit system
// (0 SI: °C and bar absolute; 1 English: °F and psia) and the SI units of the property object.
// A value the other unit cannot hold comes back infinite, with its sign.
namespace ConditionUnits {

double temperatureToSI(double value, int measureUnit);
double temperatureFromSI(double celsius, int measureUnit);
double pressureToSI(double value, int measureUnit);
double pressureFromSI(double bar, int measureUnit);
// A temperature difference such as a subcooling: 1 K is 1.8 °F.
double differenceToSI(double value, int measureUnit);
double differenceFromSI(double kelvin, int measureUnit);

} // namespace ConditionUnits
