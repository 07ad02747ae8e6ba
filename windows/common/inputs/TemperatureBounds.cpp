/*
 * Gives the temperature fields' accepted range in the window's units and lists the names of those
 * fields.
 */
#include "windows/common/inputs/TemperatureBounds.h"

#include "model/clsConvert.h"

namespace {

constexpr double LowestCelsius = -187;
constexpr double HighestCelsius = 376;

} // namespace

ValueRange TemperatureBounds::inUnits(int measureUnit)
{
    // Any unit other than 1 is treated as Celsius. For 1, both limits are converted to Fahrenheit.
    if (measureUnit != 1)
        return {LowestCelsius, HighestCelsius};
    const clsConvert convert;
    return {convert.ConvertValue(LowestCelsius, ConvertKind::CelsiusToFahrenheit),
            convert.ConvertValue(HighestCelsius, ConvertKind::CelsiusToFahrenheit)};
}

const QStringList& TemperatureBounds::fields()
{
    static const QStringList names = {QStringLiteral("txtTED"), QStringLiteral("txtTEM"), QStringLiteral("txtTCD"),
                                      QStringLiteral("txtTCM"), QStringLiteral("txtOilCooling")};
    return names;
}
