/*
 * Converts condition temperatures, pressures and temperature differences between a window's unit
 * system and SI. Only unit 1 converts; any other unit passes the value through unchanged. A
 * converter fault becomes an infinity carrying the input's sign.
 */
#include "windows/common/inputs/ConditionUnits.h"

#include "model/clsConvert.h"
#include "windows/common/inputs/PressureUnits.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr int english = 1;
constexpr double fahrenheitPerKelvin = 1.8;

// A value the other unit cannot hold comes back infinite, with its sign.
double converted(double value, const std::function<double()>& convert)
{
    try {
        return convert();
    } catch (const clsConvert::Fault&) {
        // The sign follows the input, so a negative value that fails comes back as minus infinity.
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
}

double convertTemperature(double value, std::int32_t kind)
{
    return converted(value, [&] {
        clsConvert convert;
        convert.Initialize(0);
        return convert.ConvertValue(value, kind);
    });
}

} // namespace

namespace ConditionUnits {

double temperatureToSI(double value, int measureUnit)
{
    return measureUnit == english ? convertTemperature(value, ConvertKind::FahrenheitToCelsius) : value;
}

double temperatureFromSI(double celsius, int measureUnit)
{
    return measureUnit == english ? convertTemperature(celsius, ConvertKind::CelsiusToFahrenheit) : celsius;
}

double pressureToSI(double value, int measureUnit)
{
    // Pressures go through the bar/psia pair of PressureUnits, with the same fault handling as
    // temperatures.
    return measureUnit == english ? converted(value, [value] { return barFromPsia(value); }) : value;
}

double pressureFromSI(double bar, int measureUnit)
{
    return measureUnit == english ? converted(bar, [bar] { return psiaFromBar(bar); }) : bar;
}

double differenceToSI(double value, int measureUnit)
{
    // A difference is only scaled, with no offset: 9 °F becomes 5 K here, and 5 K becomes 9 °F
    // below.
    return measureUnit == english ? value / fahrenheitPerKelvin : value;
}

double differenceFromSI(double kelvin, int measureUnit)
{
    return measureUnit == english ? kelvin * fahrenheitPerKelvin : kelvin;
}

} // namespace ConditionUnits
