#include "engine/RefrigerantStates.h"

#include "engine/CheckedArithmetic.h"
#include "model/clsRefprop.h"

namespace {

constexpr std::int32_t temperatureCode = 0;
constexpr std::int32_t pressureCode = 1;
constexpr std::int32_t enthalpyCode = 3;
constexpr std::int32_t entropyCode = 4;
constexpr std::int32_t bubble = 1;
constexpr std::int32_t dew = 2;

} // namespace

double RefrigerantStates::dewPressure(double temperature) const
{
    return checked::finite(refprop_.Pressure(temperature, dew));
}

double RefrigerantStates::bubbleTemperature(double pressure) const
{
    return checked::finite(refprop_.Temperature(pressure, pressureCode, bubble));
}

double RefrigerantStates::dewTemperature(double pressure) const
{
    return checked::finite(refprop_.Temperature(pressure, pressureCode, dew));
}

double RefrigerantStates::enthalpy(double temperature, double pressure) const
{
    return checked::finite(refprop_.Enthalpy(temperature, temperatureCode, pressure, pressureCode));
}

double RefrigerantStates::entropy(double temperature, double pressure) const
{
    return checked::finite(refprop_.Entropy(temperature, temperatureCode, pressure, pressureCode));
}

double RefrigerantStates::density(double temperature, double pressure) const
{
    return checked::finite(refprop_.Density(temperature, temperatureCode, dew, pressure, pressureCode));
}

double RefrigerantStates::dewDensity(double pressure) const
{
    return checked::finite(refprop_.Density(pressure, pressureCode, dew));
}

double RefrigerantStates::temperatureFromEnthalpy(double pressure, double enthalpy) const
{
    return checked::finite(refprop_.Temperature(pressure, pressureCode, dew, enthalpy, enthalpyCode));
}

double RefrigerantStates::temperatureFromEntropy(double pressure, double entropy) const
{
    return checked::finite(refprop_.Temperature(pressure, pressureCode, dew, entropy, entropyCode));
}

double RefrigerantStates::enthalpyFromEntropy(double pressure, double entropy) const
{
    return checked::finite(refprop_.Enthalpy(pressure, pressureCode, entropy, entropyCode));
}

double RefrigerantStates::entropyFromEnthalpy(double pressure, double enthalpy) const
{
    return checked::finite(refprop_.Entropy(pressure, pressureCode, enthalpy, enthalpyCode));
}

double RefrigerantStates::saturatedLiquidEnthalpy(double pressure) const
{
    return enthalpy(bubbleTemperature(pressure) - 1e-4, pressure);
}

QString RefrigerantStates::refrigerant() const
{
    return refprop_.Refrigerant();
}

QString RefrigerantStates::Tunits() const
{
    return refprop_.Convert().Tunits();
}

QString RefrigerantStates::Punits() const
{
    return refprop_.Convert().Punits();
}

QString RefrigerantStates::Hunits() const
{
    return refprop_.Convert().Hunits();
}

QString RefrigerantStates::Sunits() const
{
    return refprop_.Convert().Sunits();
}

QString RefrigerantStates::Dunits() const
{
    return refprop_.Convert().Dunits();
}
