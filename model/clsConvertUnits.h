#pragma once

#include <QString>

// How a unit name relates to its property's base unit. A scaled unit goes to the base as
// (v + offsetBefore) × f + offsetAfter and back by the inverse steps; a reciprocal unit
// maps v to k / v both ways. The factor (f or k) may be multiplied or divided by the
// fluid's molar mass.
struct UnitRule
{
    enum class Form { Scaled, Reciprocal };
    enum class MolarMass { Unused, Times, Per };

    Form form = Form::Scaled;
    double factor = 1;
    MolarMass molarMass = MolarMass::Unused;
    double offsetBefore = 0;
    double offsetAfter = 0;
};

// The rule for an upper-cased property letter and unit name, or nullptr when no table
// holds the name.
const UnitRule* findUnitRule(const QString& letter, const QString& unitName);
