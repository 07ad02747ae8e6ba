/*
 * Forwards each property query to the shared clsRefprop with fixed property and quality codes.
 * Every numeric result passes through checked::finite, so NaN or infinity raises instead of
 * reaching the results. The unit getters read the same object's converter.
 */
#include "engine/RefrigerantStates.h"

#include "engine/CheckedArithmetic.h"
#include "model/clsConvert.h"
#include "model/clsRefprop.h"

namespace {

// The quality code of a saturation request.
constexpr std::int32_t bubble = 1;
constexpr std::int32_t dew = 2;

} // namespace

double RefrigerantStates::dewPressure(double temperature) const
{
    return checked::finite(refprop_.Pressure(temperature, dew));
}

double RefrigerantStates::bubbleTemperature(double pressure) const
{
    return checked::finite(refprop_.Temperature(pressure, PropertyCode::Pressure, bubble));
}

double RefrigerantStates::dewTemperature(double pressure) const
{
    return checked::finite(refprop_.Temperature(pressure, PropertyCode::Pressure, dew));
}

double RefrigerantStates::enthalpy(double temperature, double pressure) const
{
    return checked::finite(refprop_.Enthalpy(temperature, PropertyCode::Temperature, pressure, PropertyCode::Pressure));
}

double RefrigerantStates::entropy(double temperature, double pressure) const
{
    return checked::finite(refprop_.Entropy(temperature, PropertyCode::Temperature, pressure, PropertyCode::Pressure));
}

double RefrigerantStates::density(double temperature, double pressure) const
{
    // Unlike enthalpy and entropy, the density request also carries the dew code between the
    // temperature and pressure pairs.
    return checked::finite(refprop_.Density(temperature, PropertyCode::Temperature, dew, pressure, PropertyCode::Pressure));
}

double RefrigerantStates::dewDensity(double pressure) const
{
    return checked::finite(refprop_.Density(pressure, PropertyCode::Pressure, dew));
}

double RefrigerantStates::temperatureFromEnthalpy(double pressure, double enthalpy) const
{
    // Inverse lookup: the temperature at a pressure whose state has the given enthalpy. The next
    // method does the same for entropy.
    return checked::finite(refprop_.Temperature(pressure, PropertyCode::Pressure, dew, enthalpy, PropertyCode::Enthalpy));
}

double RefrigerantStates::temperatureFromEntropy(double pressure, double entropy) const
{
    return checked::finite(refprop_.Temperature(pressure, PropertyCode::Pressure, dew, entropy, PropertyCode::Entropy));
}

double RefrigerantStates::enthalpyFromEntropy(double pressure, double entropy) const
{
    return checked::finite(refprop_.Enthalpy(pressure, PropertyCode::Pressure, entropy, PropertyCode::Entropy));
}

double RefrigerantStates::entropyFromEnthalpy(double pressure, double enthalpy) const
{
    return checked::finite(refprop_.Entropy(pressure, PropertyCode::Pressure, enthalpy, PropertyCode::Enthalpy));
}

double RefrigerantStates::saturatedLiquidEnthalpy(double pressure) const
{
    // This takes two library calls: first the bubble temperature at the pressure, then the
    // enthalpy at that temperature and pressure.
    return enthalpy(bubbleTemperature(pressure), pressure);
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
