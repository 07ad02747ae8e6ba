/*
 * Converts property values between the property library's molar units and the application's unit
 * system, and between any two named units. Each conversion goes through the property's base unit
 * in two passes: source into base, then base into target. Each pass is built from findUnitRule
 * plus gauge, vacuum and density flags, then kept in passes_. Initialize chooses the unit system
 * and molar mass; the conversions by property code run it with system 0 when it has not run.
 */
#include "model/clsConvert.h"

#include "core/MessageSink.h"
#include "core/Numbers.h"
#include "model/clsConvertUnits.h"

#include <cmath>

namespace {

// A row of propertyUnits holds the letter handed to findUnitRule and the property library's unit,
// e.g. code 1 is "P" in kPa.
struct PropertyUnits
{
    const char* letter;
    const char* refpropUnit;
};

// By property code. Density and specific volume share "D": the unit name tells them apart.
constexpr PropertyUnits propertyUnits[PropertyCode::Count] = {
    {"T", "K"},         {"P", "kPa"},  {"D", "mol/dm^3"}, {"H", "J/mol"}, {"S", "J/mol-K"},
    {"W", "m/s"},       {"U", "uPa-s"}, {"K", "W/m-K"},   {"D", "dm^3/mol"}, {"N", "N/m"},
};

// The application unit systems, names by property code.
constexpr const char* unitSystems[5][PropertyCode::Count] = {
    {"C", "bar", "kg/m^3", "kJ/kg", "kJ/kg-K", "m/s", "uPa-s", "W/m-K", "m^3/kg", "mN/m"},
    {"F", "psia", "lb/ft^3", "Btu/lb", "Btu/lb-R", "ft/s", "lb/ft-s", "Btu/h-ft-F", "ft^3/lb", "lbf/ft"},
    {"K", "kPa", "kg/m^3", "kJ/kg", "kJ/kg-K", "m/s", "uPa-s", "W/m-K", "m^3/kg", "mN/m"},
    {"K", "MPa", "g/cm^3", "J/g", "J/g-K", "cm/s", "uPa-s", "mW/m-K", "cm^3/g", "dyn/cm"},
    {"K", "psia", "g/cm^3", "J/g", "J/g-K", "m/s", "uPa-s", "mW/m-K", "cm^3/g", "mN/m"},
};

constexpr double atmosphere = 0.101325; // MPa, the offset of gauge and vacuum pressures

bool isPropertyCode(std::int32_t code)
{
    return code >= 0 && code < PropertyCode::Count;
}

// Whole numbers in this range are the property library's marks for "no value".
bool isUndefinedMark(double value)
{
    // Example: -9999990 is a mark; -9999990.5 and -9999899 are not.
    return value >= -9999999.0 && value <= -9999900.0 && value == std::nearbyint(value);
}

// The rule's factor is multiplied by the molar mass, divided by it or left bare, as the rule says;
// any other kind falls back to the bare factor.
double resolvedFactor(const UnitRule& rule, double wm, const QString& unitName)
{
    switch (rule.molarMass) {
    case UnitRule::MolarMass::Unused: return rule.factor;
    case UnitRule::MolarMass::Times: return rule.factor * wm;
    case UnitRule::MolarMass::Per:
        if (wm == 0)
            throw clsConvert::Fault(QStringLiteral("Division by zero: the unit %1 needs the molar mass, which is 0")
                                        .arg(unitName)
                                        .toStdString());
        return rule.factor / wm;
    }
    return rule.factor;
}

double applyRule(const UnitRule& rule, double v, double wm, const QString& unitName, bool toBase)
{
    const double factor = resolvedFactor(rule, wm, unitName);
    // A reciprocal rule is its own inverse (y = f / v gives v = f / y), so both directions use the
    // same formula.
    if (rule.form == UnitRule::Form::Reciprocal) {
        if (v == 0)
            throw clsConvert::Fault(QStringLiteral("Division by zero: a value of 0 has no reciprocal in %1")
                                        .arg(unitName)
                                        .toStdString());
        return factor / v;
    }
    // This linear form and its inverse below undo each other: with factor 2, offsetBefore 1 and
    // offsetAfter 0, the value 3 goes to (3 + 1) * 2 = 8, and 8 comes back as 8 / 2 - 1 = 3.
    if (toBase)
        return (v + rule.offsetBefore) * factor + rule.offsetAfter;
    if (factor == 0)
        throw clsConvert::Fault(
            QStringLiteral("Division by zero: the factor of %1 is 0 (molar mass 0)").arg(unitName).toStdString());
    return (v - rule.offsetAfter) / factor - rule.offsetBefore;
}

// The name without a gauge or vacuum suffix and the one separator character before it.
QString withoutSuffix(const QString& unitName, int suffixPosition)
{
    // suffixPosition is 1-based, so keep drops the separator and everything from the suffix on. In
    // "KPA GAGE" the suffix is at 5, keeping "KPA"; a name that starts with the suffix gives -1
    // and a Fault.
    const int keep = suffixPosition - 2;
    if (keep < 0)
        throw clsConvert::Fault(
            QStringLiteral("The pressure unit %1 names no unit before its suffix").arg(unitName).toStdString());
    return unitName.left(keep);
}

} // namespace

void clsConvert::Initialize(std::int32_t eUnitMeasure, std::optional<double> vWm)
{
    initialized_ = true;
    if (eUnitMeasure != -1)
        unitsMeasure_ = eUnitMeasure;
    if (vWm)
        wm_ = *vWm;
    // Other system numbers except -1 are stored, but the application unit names of the previous
    // system stay.
    if (eUnitMeasure >= 0 && eUnitMeasure <= 4) {
        for (int code = 0; code < PropertyCode::Count; ++code)
            appUnits_[code] = QString::fromLatin1(unitSystems[eUnitMeasure][code]);
    }
}

void clsConvert::initializeIfNeeded()
{
    if (!initialized_)
        Initialize(0);
}

double clsConvert::ConvertUnitsApp(double vValue, std::int32_t TypeUnit)
{
    initializeIfNeeded();
    // The library's no-value marks are reported and returned unchanged instead of being converted.
    if (isUndefinedMark(vValue)) {
        MsgBox(QStringLiteral("Undefined"), MessageIcon::Critical);
        return vValue;
    }
    if (!isPropertyCode(TypeUnit)) {
        MsgBox(QStringLiteral("Set type Unit Value"), MessageIcon::Critical);
        return 0;
    }
    // Converts from the library's unit into the chosen system's unit; ConvertUnitsRefprop runs the
    // same pair the other way and does not check for no-value marks.
    const PropertyUnits& units = propertyUnits[TypeUnit];
    return ConvertUnit(vValue, QLatin1String(units.letter), QLatin1String(units.refpropUnit), appUnits_[TypeUnit]);
}

double clsConvert::ConvertUnitsRefprop(double vValue, std::int32_t TypeUnit)
{
    initializeIfNeeded();
    if (!isPropertyCode(TypeUnit)) {
        MsgBox(QStringLiteral("Set Unit type"), MessageIcon::Critical);
        return 0;
    }
    const PropertyUnits& units = propertyUnits[TypeUnit];
    return ConvertUnit(vValue, QLatin1String(units.letter), appUnits_[TypeUnit], QLatin1String(units.refpropUnit));
}

double clsConvert::ConvertValue(double value, std::int32_t eConvertType) const
{
    double result = value;
    switch (eConvertType) {
    // Kinds 0 and 8, and 9 and 10, undo each other. Kinds 2 to 5 convert temperatures between C, K
    // and F, and kind 1 converts mass from kg to lb. Any other kind returns the value unchanged.
    case 0: result = value / 3.517; break;
    case 1: result = ConvertUnit(value, QStringLiteral("M"), QStringLiteral("KG"), QStringLiteral("LB")); break;
    case 2: result = ConvertUnit(value, QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("F")); break;
    case 3: result = ConvertUnit(value, QStringLiteral("T"), QStringLiteral("K"), QStringLiteral("F")); break;
    case 4: result = ConvertUnit(value, QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("C")); break;
    case 5: result = ConvertUnit(value, QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("K")); break;
    case 8: result = value * 3.517; break;
    case 9: result = value * 12000; break;
    case 10: result = value / 12000; break;
    default: break;
    }
    // A NaN or infinite input fails here too, even for a kind that changes nothing.
    if (!std::isfinite(result))
        throw Fault(QStringLiteral("Overflow converting %1 (kind %2)").arg(numberToText(value)).arg(eConvertType).toStdString());
    return result;
}

double clsConvert::ConvertUnit(double value, const QString& letter, const QString& sourceUnit,
                               const QString& targetUnit) const
{
    if (targetUnit.isEmpty())
        return value;
    // Each pass is used before the next lookup, because that lookup may clear the cache the
    // reference points into.
    double v = convertPass(value, resolvedPass(letter, sourceUnit), true);
    v = convertPass(v, resolvedPass(letter, targetUnit), false);
    if (!std::isfinite(v))
        throw Fault(QStringLiteral("Overflow converting %1 from %2 to %3")
                        .arg(numberToText(value), sourceUnit, targetUnit)
                        .toStdString());
    return v;
}

const clsConvert::UnitPass& clsConvert::resolvedPass(const QString& letter, const QString& unitName) const
{
    // The cache matches names exactly as given, so " kpa" and "KPA" get separate entries though
    // they parse alike.
    for (const UnitPass& pass : passes_)
        if (pass.letter == letter && pass.unitName == unitName)
            return pass;

    UnitPass pass;
    pass.letter = letter;
    pass.unitName = unitName;
    const QString property = letter.trimmed().toUpper();
    QString unit = unitName.trimmed().toUpper();
    const bool pressure = property == QLatin1String("P");
    // Gauge and vacuum suffixes count only for pressure; indexOf gives -1 when absent, so 0 here
    // means none.
    const int gauge = pressure ? unit.indexOf(QLatin1String("GAGE")) + 1 : 0;
    const int vacuum = pressure ? unit.indexOf(QLatin1String("VACM")) + 1 : 0;
    if (gauge != 0)
        unit = withoutSuffix(unit, gauge);
    if (vacuum != 0)
        unit = withoutSuffix(unit, vacuum);
    pass.gauge = gauge != 0;
    pass.vacuum = vacuum != 0;
    pass.density = property == QLatin1String("D");
    // When findUnitRule yields no rule, convertPass leaves the number unchanged apart from the
    // pressure offsets.
    pass.rule = findUnitRule(property, unit);
    pass.unit = unit;
    // A program uses a handful of units; a caller with ever new names starts afresh.
    if (passes_.size() == 64)
        passes_.clear();
    return passes_.emplace_back(std::move(pass));
}

// toBase: from the unit into the property's base unit; otherwise from the base into the unit.
double clsConvert::convertPass(double v, const UnitPass& pass, bool toBase) const
{
    // Out of the base, the offset is undone before the rule; into it, the rule runs first, so the
    // atmosphere is always applied in the base unit. A gauge value of 0.2 in the base becomes
    // 0.301325 absolute, and a vacuum value of 0.02 becomes 0.081325.
    if (!toBase) {
        if (pass.gauge)
            v -= atmosphere;
        if (pass.vacuum)
            v = atmosphere - v;
    }

    if (pass.rule)
        v = applyRule(*pass.rule, v, wm_, pass.unit, toBase);

    if (toBase) {
        if (pass.gauge)
            v += atmosphere;
        if (pass.vacuum)
            v = atmosphere - v;
    }
    // Density and specific volume share the letter D, so both flush tiny results to 0 after each
    // pass.
    if (pass.density && std::fabs(v) < 1e-30)
        v = 0;
    return v;
}
