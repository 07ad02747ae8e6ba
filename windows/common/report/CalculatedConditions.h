#pragma once

#include "windows/common/inputs/InputConversion.h"

// The condition values a report prints, in one unit system: the typed inputs and the two
// pressures (bar abs in SI, psia in English).
struct ReportConditionValues
{
    InputValues inputs;
    double evaporatingPressure = 0;
    double condensingPressure = 0;
};

// The conditions of the last Calculate, kept in SI as the engine received them, so that its
// report shows them in the unit system the window shows when the report is made: a switch
// after the run converts the sheet with the list, never half of it.
struct CalculatedConditions
{
    ReportConditionValues si;
    int superheatMode = 0;  // cmbSh's key: 0 a difference, 1 an absolute temperature
    int economizerMode = 0; // cmbEco's key
    bool meanFieldsShown = false;

    // The values the fields showed at the run, in the unit system the window showed then
    // (any system but English is taken as SI, as the run takes it).
    static CalculatedConditions fromShown(const ReportConditionValues& shown, int measureUnit, int superheatMode,
                                          int economizerMode, bool meanFieldsShown);

    // The same values in a unit system: English (1) by the switch's own conversions, any
    // other as kept.
    ReportConditionValues inUnits(int measureUnit) const;
};
