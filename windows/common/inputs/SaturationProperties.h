#pragma once

#include <QString>

// The refrigerant properties the saturation coupling of a selection window needs, in °C,
// bar absolute and kJ/kg. A failing evaluation raises an exception (std::exception).
class SaturationProperties
{
public:
    virtual ~SaturationProperties() = default;

    // The refrigerant code of the property object.
    virtual QString refrigerant() = 0;
    // Saturation pressure at the dew point of a temperature.
    virtual double dewPressure(double temperature) = 0;
    // Saturation temperature at a pressure: quality 1 the bubble point, 2 the dew point.
    virtual double saturationTemperature(double pressure, int quality) = 0;
    // Enthalpy of the refrigerant at a temperature and pressure.
    virtual double enthalpy(double temperature, double pressure) = 0;
    // Temperature at an enthalpy and pressure (pressure-enthalpy flash).
    virtual double temperatureAtEnthalpy(double enthalpy, double pressure) = 0;
};
