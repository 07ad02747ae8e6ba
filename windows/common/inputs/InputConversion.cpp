/*
 * Converts a selection window's typed condition values between SI and English units. convert()
 * picks a rule for each field from the superheat and economizer modes and returns field-name/value
 * pairs in the order they are written. convertValues() applies those pairs to a copy of the value
 * set, through a table from field name to member. toSiConditions() uses convertValues() to bring
 * English inputs to SI for the calculation.
 */
#include "windows/common/inputs/InputConversion.h"

#include "model/clsConvert.h"
#include "windows/common/inputs/ConditionUnits.h"

#include <cmath>
#include <limits>
#include <map>

namespace {

constexpr int English = 1;

// An economizer capacity in kW <-> Tons; one the other unit cannot hold comes back infinite.
double capacity(double value, bool toEnglish)
{
    clsConvert convert;
    // The converter is initialized in the target unit system: English when converting to English,
    // 0 otherwise.
    convert.Initialize(toEnglish ? English : 0);
    try {
        return convert.ConvertValue(value, toEnglish ? ConvertKind::KilowattsToTons : ConvertKind::TonsToKilowatts);
    } catch (const clsConvert::Fault&) {
        // As with temperatures, the infinity takes the sign of the input value.
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
}

} // namespace

std::vector<ConvertedValue> InputConversion::convert(const InputValues& values, int fromUnit, int toUnit,
                                                     int superheatMode, int economizerMode)
{
    const bool toEnglish = fromUnit == 0 && toUnit == 1;
    const bool toSI = fromUnit == 1 && toUnit == 0;
    // Equal units, or any unit other than 0 and 1, give an empty list.
    if (!toEnglish && !toSI)
        return {};
    const auto temperature = [&](double value) {
        return toEnglish ? ConditionUnits::temperatureFromSI(value, English) : ConditionUnits::temperatureToSI(value, English);
    };
    const auto difference = [&](double value) {
        return toEnglish ? ConditionUnits::differenceFromSI(value, English) : ConditionUnits::differenceToSI(value, English);
    };
    // In superheat mode 0 the value is a difference (10 °F becomes about 5.56 K on the way to SI);
    // any other mode treats it as an absolute temperature.
    const double superheat = superheatMode == 0 ? difference(values.superheat) : temperature(values.superheat);
    // Mode 2 is a capacity, not a temperature difference.
    const double economizer = economizerMode == 2 ? capacity(values.economizer, toEnglish) : difference(values.economizer);

    std::vector<ConvertedValue> fields;
    // Going to English the condensing fields come first; going to SI the evaporating ones do. The
    // caller writes the list in this order.
    if (toEnglish)
        fields = {{QStringLiteral("txtTCD"), temperature(values.condensingDew)},
                     {QStringLiteral("txtTCM"), temperature(values.condensingMean)},
                     {QStringLiteral("txtTED"), temperature(values.evaporatingDew)},
                     {QStringLiteral("txtTEM"), temperature(values.evaporatingMean)}};
    else
        fields = {{QStringLiteral("txtTED"), temperature(values.evaporatingDew)},
                     {QStringLiteral("txtTEM"), temperature(values.evaporatingMean)},
                     {QStringLiteral("txtTCD"), temperature(values.condensingDew)},
                     {QStringLiteral("txtTCM"), temperature(values.condensingMean)}};
    fields.push_back({QStringLiteral("txtSC"), difference(values.subcooling)});
    fields.push_back({QStringLiteral("txtSH"), superheat});
    fields.push_back({QStringLiteral("txtEco"), economizer});
    fields.push_back({QStringLiteral("txtOilCooling"), temperature(values.oilCooling)});
    return fields;
}

InputValues InputConversion::convertValues(const InputValues& values, int fromUnit, int toUnit, int superheatMode,
                                          int economizerMode)
{
    const std::map<QString, double InputValues::*> fields{
        {QStringLiteral("txtTED"), &InputValues::evaporatingDew}, {QStringLiteral("txtTEM"), &InputValues::evaporatingMean},
        {QStringLiteral("txtTCD"), &InputValues::condensingDew},  {QStringLiteral("txtTCM"), &InputValues::condensingMean},
        {QStringLiteral("txtSC"), &InputValues::subcooling},      {QStringLiteral("txtSH"), &InputValues::superheat},
        {QStringLiteral("txtEco"), &InputValues::economizer},     {QStringLiteral("txtOilCooling"), &InputValues::oilCooling},
    };
    InputValues result = values;
    for (const ConvertedValue& converted : convert(values, fromUnit, toUnit, superheatMode, economizerMode))
        result.*fields.at(converted.field) = converted.value;
    return result;
}

InputValues InputConversion::toSiConditions(const InputValues& values, int measureUnit, int superheatMode,
                                            int economizerMode)
{
    // For unit 0, or any other unit, the values are handed back untouched.
    return measureUnit == 1 ? convertValues(values, 1, 0, superheatMode, economizerMode) : values;
}
