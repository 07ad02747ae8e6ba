/*
 * Builds the refusal sentences. Each public function picks a dictionary key, fills its numbered
 * placeholders with the field text, the refrigerant and the limits, and returns the text. Limits
 * pass through limitText so that the number shown lies on the allowed side.
 */
#include "windows/common/inputs/RefusalText.h"

#include "core/ModuleApplication.h"
#include "core/Numbers.h"
#include "core/TextNumbers.h"
#include "core/clsApplication.h"

#include <cmath>

namespace {

QString withUnit(const QString& number, const QString& unit)
{
    // An empty unit adds no trailing space: "60" stays "60", and with "bar abs" it reads "60 bar
    // abs".
    return unit.isEmpty() ? number : number + ' ' + unit;
}

QString fieldText(const ShownValue& field)
{
    return field.caption + ' ' + withUnit(field.value, field.unit);
}

// A limit with two decimals at most, rounded towards the values that are allowed, so that a
// refused value never reads as equal to the limit it passes.
QString limitText(double limit, bool upper, const QString& unit)
{
    const double hundredths = limit * 100;
    // An infinite or NaN limit, or one whose hundredths overflow, is shown unrounded.
    if (!std::isfinite(hundredths))
        return withUnit(numberToText(limit), unit);
    const double nearest = std::round(hundredths);
    // A value within 1e-6 hundredths of a whole number counts as exact, so 12.3 stays 12.3 despite
    // floating error. Otherwise an upper limit of 12.345 gives floor(1234.5) = 1234, shown as
    // 12.34, and a lower one gives ceil = 1235, shown as 12.35.
    const double inward = std::fabs(hundredths - nearest) < 1e-6 ? nearest : upper ? std::floor(hundredths) : std::ceil(hundredths);
    return withUnit(numberToText(inward / 100), unit);
}

QString sentence(const char* key, const QStringList& arguments)
{
    QString text = oApplication().DictionaryRead(QString::fromLatin1(key));
    // Argument i fills every "{i}" in the dictionary text, and a placeholder the text lacks is
    // simply not used.
    for (qsizetype i = 0; i < arguments.size(); ++i)
        text.replace(QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), arguments.at(i));
    return text;
}

} // namespace

namespace RefusalText {

QString valueText(double value)
{
    // A field's value may have come through a unit switch.
    return convertedNumberText(value);
}

QString notANumber(const ShownValue& field)
{
    return sentence("frmselection.refusal.notanumber", {field.caption, field.value});
}

QString outsideRange(const ShownValue& field, double minimum, double maximum)
{
    return sentence("frmselection.refusal.outsiderange",
                    {fieldText(field), limitText(minimum, false, field.unit), limitText(maximum, true, field.unit)});
}

QString notConvertible(const ShownValue& field, int toUnit)
{
    // toUnit 1 selects the English-units sentence, and any other value selects the SI one.
    return sentence(toUnit == 1 ? "frmselection.refusal.noenglishunits" : "frmselection.refusal.nosiunits", {fieldText(field)});
}

QString beyondSaturation(const ShownValue& field, Beyond limit, const QString& refrigerant, double value)
{
    struct Told
    {
        const char* key;
        bool upper;
    };
    static constexpr Told told[] = {{"frmselection.refusal.abovecriticaltemperature", true},
                                    {"frmselection.refusal.belowlowesttemperature", false},
                                    {"frmselection.refusal.abovecriticalpressure", true},
                                    {"frmselection.refusal.belowlowestpressure", false},
                                    {"frmselection.refusal.liquidbelowlowesttemperature", true}};
    // The table is indexed by the enum's underlying value, so its rows must keep Beyond's
    // enumerator order. upper marks limits the refused value exceeds, including the largest
    // subcooling, so they are rounded down.
    const Told& which = told[static_cast<int>(limit)];
    return sentence(which.key, {fieldText(field), refrigerant, limitText(value, which.upper, field.unit)});
}

QString notEvaluated(const ShownValue& field, const QString& refrigerant, const QString& detail)
{
    const QString text = sentence("frmselection.refusal.notevaluated", {fieldText(field), refrigerant});
    return detail.isEmpty() ? text : text + '\n' + withUserDecimalSeparator(detail);
}

} // namespace RefusalText
