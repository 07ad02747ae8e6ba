/*
 * Checks a superheat entry against a bounds table. check finds the row for the refrigerant, unit
 * system and mode, offsets its bounds by the dew temperature in the absolute mode, and replaces an
 * outside value by the row's default. wheelClamp applies fixed bounds without the table.
 */
#include "windows/common/inputs/SuperheatRules.h"

#include <utility>

std::vector<SuperheatBounds> standardSuperheatBounds()
{
    // The English figures are the SI ones as °F differences (10 K = 18 °F).
    return {
        {{}, 0, false, 0, 20, 10},
        {{}, 0, true, 0, 20, 10},
        {{}, 1, false, 0, 36, 18},
        {{}, 1, true, 0, 36, 18},
        {QStringLiteral("r290"), 0, false, 0, 40, 10},
        {QStringLiteral("r290"), 0, true, 0, 40, 10},
        {QStringLiteral("r290"), 1, false, 0, 72, 18},
        {QStringLiteral("r290"), 1, true, 0, 72, 18},
    };
}

SuperheatRules::SuperheatRules(std::vector<SuperheatBounds> table)
    : m_table(std::move(table))
{
}

const SuperheatBounds* SuperheatRules::boundsFor(const QString& refrigerant, int measureUnit, bool absolute) const
{
    const QString lower = refrigerant.toLower();
    const SuperheatBounds* general = nullptr;
    for (const SuperheatBounds& row : m_table) {
        if (row.measureUnit != measureUnit || row.absolute != absolute)
            continue;
        // An exact lower-cased match wins at once. Otherwise the first row with an empty
        // refrigerant is used, so in the standard SI table "R290" gets 0 to 40 and other
        // refrigerants 0 to 20.
        if (row.refrigerant == lower && !lower.isEmpty())
            return &row;
        if (row.refrigerant.isEmpty() && general == nullptr)
            general = &row;
    }
    return general;
}

SuperheatCheck SuperheatRules::check(const QString& refrigerant, int measureUnit, int mode, double evaporatingDew,
                                     double superheat) const
{
    const bool absolute = mode != 0;
    const SuperheatBounds* bounds = boundsFor(refrigerant, measureUnit, absolute);
    // With no matching row, the value stays as given and unreplaced.
    if (bounds == nullptr)
        return {superheat, false};
    const double base = absolute ? evaporatingDew : 0.0;
    const double replacement = base + bounds->defaultValue;
    // Lower first, then upper, against the value as it stands after the first test.
    SuperheatCheck result{superheat, false};
    // Example in the absolute SI mode with TED -10: the allowed range is -10 to 10, and 15 is
    // replaced by 0.
    if (result.value < base + bounds->lower)
        result = {replacement, true};
    if (result.value > base + bounds->upper)
        result = {replacement, true};
    return result;
}

double SuperheatRules::wheelClamp(int mode, double evaporatingDew, double superheat)
{
    const double base = mode != 0 ? evaporatingDew : 0.0;
    if (superheat < base)
        return base;
    if (superheat > base + 20)
        return base + 20;
    return superheat;
}
