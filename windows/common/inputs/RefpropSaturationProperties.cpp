/*
 * Adapts the shared refrigerant-property object to the SaturationProperties interface used by the
 * saturation coupling and the range search. Each method looks the object up by the stored key on
 * every call, keeps no pointer to it, and forwards with fixed property codes.
 */
#include "windows/common/inputs/RefpropSaturationProperties.h"

#include "model/SHARED.h"

#include <utility>

namespace {
// The quality code these calls pass, matching quality 2 (the dew point) of saturationTemperature.
constexpr std::int32_t dewPoint = 2;
}

RefpropSaturationProperties::RefpropSaturationProperties(QString refrigerantKey)
    : refrigerantKey_(std::move(refrigerantKey))
{
}

QString RefpropSaturationProperties::refrigerant()
{
    return GetRefprop(refrigerantKey_)->Refrigerant();
}

double RefpropSaturationProperties::dewPressure(double temperature)
{
    return GetRefprop(refrigerantKey_)->Pressure(temperature, dewPoint);
}

double RefpropSaturationProperties::saturationTemperature(double pressure, int quality)
{
    return GetRefprop(refrigerantKey_)->Temperature(pressure, PropertyCode::Pressure, quality);
}

double RefpropSaturationProperties::enthalpy(double temperature, double pressure)
{
    return GetRefprop(refrigerantKey_)
        ->Enthalpy(temperature, PropertyCode::Temperature, pressure, PropertyCode::Pressure);
}

double RefpropSaturationProperties::temperatureAtEnthalpy(double enthalpy, double pressure)
{
    return GetRefprop(refrigerantKey_)
        ->Temperature(enthalpy, PropertyCode::Enthalpy, dewPoint, pressure, PropertyCode::Pressure);
}
