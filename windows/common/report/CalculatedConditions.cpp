/*
 * Keeps the conditions of the last run in SI and gives them back in either unit system. fromShown
 * converts values shown in English to SI once. inUnits converts them back to English on demand and
 * returns them as kept for any other system.
 */
#include "windows/common/report/CalculatedConditions.h"

#include "windows/common/inputs/PressureUnits.h"

namespace {

constexpr int SI = 0;
constexpr int English = 1;

} // namespace

CalculatedConditions CalculatedConditions::fromShown(const ReportConditionValues& shown, int measureUnit, int superheatMode,
                                                     int economizerMode, bool meanFieldsShown)
{
    // The shown values are kept as given, which already makes them SI for any system but English.
    CalculatedConditions kept{shown, superheatMode, economizerMode, meanFieldsShown};
    if (measureUnit == English) {
        kept.si.inputs = InputConversion::toSiConditions(shown.inputs, English, superheatMode, economizerMode);
        // The two pressures lie outside inputs, so they are converted separately from psia to bar.
        kept.si.evaporatingPressure = barFromPsia(shown.evaporatingPressure);
        kept.si.condensingPressure = barFromPsia(shown.condensingPressure);
    }
    return kept;
}

ReportConditionValues CalculatedConditions::inUnits(int measureUnit) const
{
    if (measureUnit != English)
        return si;
    return {InputConversion::convertValues(si.inputs, SI, English, superheatMode, economizerMode),
            psiaFromBar(si.evaporatingPressure), psiaFromBar(si.condensingPressure)};
}
