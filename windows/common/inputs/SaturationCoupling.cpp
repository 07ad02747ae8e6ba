/*
 * Derives the two other condition values of a cycle side from the typed one. calculate maps the
 * name to the fields it may derive, converts every value to SI and runs calculateSI, which
 * dispatches by name to the SaturationProperties calls and to evaporatingMean. It then converts
 * back and copies only the fields that were both evaluated and finite. The static helpers tell the
 * window which names to recompute after other changes.
 */
#include "windows/common/inputs/SaturationCoupling.h"

#include "core/clsPolynomial.h"
#include "windows/common/inputs/ConditionUnits.h"

#include <cmath>
#include <exception>
#include <utility>

namespace {

// Quality codes passed to saturationTemperature.
constexpr int bubblePoint = 1;
constexpr int dewPoint = 2;

// The catalogue polynomial in double precision: c1 + c2·S + c3·D + c4·S² + c5·S·D + c6·D²
// + c7·S³ + c8·S²·D + c9·S·D² + c10·D³.
double polynomialValue(const clsPolynomial& p, double s, double d)
{
    // Coefficients are indexed from 1. With d = 0, as the TCM case passes, only c1, c2, c4 and c7
    // remain, a cubic in s.
    return p.c(1) + p.c(2) * s + p.c(3) * d + p.c(4) * s * s + p.c(5) * s * d + p.c(6) * d * d
        + p.c(7) * s * s * s + p.c(8) * s * s * d + p.c(9) * s * d * d + p.c(10) * d * d * d;
}

// Between the window's units and the SI units of the property object.
ConditionValues toSI(const ConditionValues& v, int measureUnit)
{
    using namespace ConditionUnits;
    // Temperatures and pressures use the absolute conversions, while subcooling goes through the
    // difference conversion because it is a temperature difference.
    const auto t = [measureUnit](double value) { return temperatureToSI(value, measureUnit); };
    const auto p = [measureUnit](double value) { return pressureToSI(value, measureUnit); };
    return {t(v.evaporatingDew), t(v.evaporatingMean), p(v.evaporatingPressure), t(v.condensingDew), t(v.condensingMean),
            p(v.condensingPressure), differenceToSI(v.subcooling, measureUnit)};
}

ConditionValues fromSI(const ConditionValues& v, int measureUnit)
{
    using namespace ConditionUnits;
    const auto t = [measureUnit](double value) { return temperatureFromSI(value, measureUnit); };
    const auto p = [measureUnit](double value) { return pressureFromSI(value, measureUnit); };
    return {t(v.evaporatingDew), t(v.evaporatingMean), p(v.evaporatingPressure), t(v.condensingDew), t(v.condensingMean),
            p(v.condensingPressure), differenceFromSI(v.subcooling, measureUnit)};
}

// The fields a recomputation may write, by their bit.
constexpr std::pair<unsigned, double ConditionValues::*> derivedFields[] = {
    {ConditionField::EvaporatingDew, &ConditionValues::evaporatingDew},
    {ConditionField::EvaporatingMean, &ConditionValues::evaporatingMean},
    {ConditionField::EvaporatingPressure, &ConditionValues::evaporatingPressure},
    {ConditionField::CondensingDew, &ConditionValues::condensingDew},
    {ConditionField::CondensingMean, &ConditionValues::condensingMean},
    {ConditionField::CondensingPressure, &ConditionValues::condensingPressure},
};

unsigned finiteFields(const ConditionValues& v)
{
    unsigned finite = 0;
    // Subcooling is never derived, so it is not checked here.
    for (const auto& [bit, member] : derivedFields)
        if (std::isfinite(v.*member))
            finite |= bit;
    return finite;
}

void copyWritten(const ConditionValues& from, ConditionValues& to, unsigned written)
{
    // Fields without their bit keep whatever the caller holds.
    for (const auto& [bit, member] : derivedFields)
        if ((written & bit) != 0)
            to.*member = from.*member;
}

} // namespace

SaturationCoupling::SaturationCoupling(SaturationProperties& properties, const clsPolynomial& evaporatingMean,
                                       const clsPolynomial& condensingMean)
    : properties_(properties), evaporatingMean_(evaporatingMean), condensingMean_(condensingMean)
{
}

CouplingResult SaturationCoupling::calculate(const QString& name, ConditionValues& values, int measureUnit,
                                             CondensingSide condensing) const
{
    const unsigned derived = derivedFrom(name);
    // An unknown name returns written 0 and no failure, and values stays untouched.
    if (derived == 0)
        return {};
    // The whole point is converted because a derivation also reads fields other than the typed
    // one, such as subcooling and the condensing values.
    ConditionValues si = toSI(values, measureUnit);
    unsigned evaluated = 0;
    QString failure;
    try {
        calculateSI(name, si, condensing, evaluated);
    } catch (const std::exception& fault) {
        // si keeps whatever was assigned before the throw, and evaluated holds only the bits set
        // before it.
        failure = QString::fromStdString(fault.what());
    }
    // Every field is converted back, but only written ones are copied, so the others keep the
    // exact values the user typed instead of a round-tripped number.
    const ConditionValues shown = fromSI(si, measureUnit);
    // Example for TED: the pressure is evaluated (bit 4) and the mean comes out NaN without a
    // throw. Then evaluated is 6, written is 4, and the "not finite" failure is set. If instead
    // the condensing side is missing, evaluated is 4 and written is 4, with no failure.
    const unsigned written = evaluated & finiteFields(shown);
    // Only what was evaluated must be finite: what the missing condensing side stopped is no failure.
    if (failure.isEmpty() && written != evaluated)
        failure = QStringLiteral("the result is not a finite number");
    copyWritten(shown, values, written);
    return {written, failure};
}

unsigned SaturationCoupling::derivedFrom(const QString& name)
{
    using namespace ConditionField;
    // Names compare case-insensitively, as in calculateSI.
    const QString which = name.toUpper();
    if (which == QLatin1String("TED"))
        return EvaporatingPressure | EvaporatingMean;
    if (which == QLatin1String("PE"))
        return EvaporatingDew | EvaporatingMean;
    if (which == QLatin1String("TEM"))
        return EvaporatingDew | EvaporatingPressure;
    if (which == QLatin1String("TCD"))
        return CondensingPressure | CondensingMean;
    if (which == QLatin1String("PC"))
        return CondensingDew | CondensingMean;
    if (which == QLatin1String("TCM"))
        return CondensingDew | CondensingPressure;
    return 0;
}

void SaturationCoupling::evaporatingMean(ConditionValues& v, CondensingSide condensing, unsigned& evaluated) const
{
    // The refrigerant code of the property object is tested here, not the window's key.
    if (properties_.refrigerant().toUpper() == QLatin1String("R407C")) {
        if (condensing == CondensingSide::Missing)
            return;
        // The evaporator inlet after throttling the subcooled liquid at constant enthalpy.
        const double bubble = properties_.saturationTemperature(v.condensingPressure, bubblePoint);
        const double liquid = bubble - v.subcooling;
        const double h = properties_.enthalpy(liquid, v.condensingPressure);
        const double inlet = properties_.temperatureAtEnthalpy(h, v.evaporatingPressure);
        v.evaporatingMean = (inlet + v.evaporatingDew) / 2;
    } else {
        // The inlet is taken as the bubble temperature at the evaporating pressure minus the
        // subcooling. For example, dew 0, bubble 0 and subcooling 5 give a mean of -2.5.
        v.evaporatingMean =
            (v.evaporatingDew + (properties_.saturationTemperature(v.evaporatingPressure, bubblePoint) - v.subcooling))
            / 2;
    }
    // The bit is set only after the assignment, so an exception above leaves the mean unflagged
    // and unwritten.
    evaluated |= ConditionField::EvaporatingMean;
}

void SaturationCoupling::calculateSI(const QString& name, ConditionValues& v, CondensingSide condensing,
                                     unsigned& evaluated) const
{
    using namespace ConditionField;
    const QString which = name.toUpper();
    if (which == QLatin1String("TED")) {
        // The pressure comes first because evaporatingMean reads v.evaporatingPressure.
        v.evaporatingPressure = properties_.dewPressure(v.evaporatingDew);
        evaluated |= EvaporatingPressure;
        evaporatingMean(v, condensing, evaluated);
        return;
    }
    if (which == QLatin1String("PE")) {
        v.evaporatingDew = properties_.saturationTemperature(v.evaporatingPressure, dewPoint);
        evaluated |= EvaporatingDew;
        evaporatingMean(v, condensing, evaluated);
        return;
    }
    if (which == QLatin1String("TCD")) {
        v.condensingPressure = properties_.dewPressure(v.condensingDew);
        evaluated |= CondensingPressure;
        // The condensing mean averages the bubble and dew temperatures at the condensing pressure.
        v.condensingMean = (properties_.saturationTemperature(v.condensingPressure, bubblePoint) + v.condensingDew) / 2;
        evaluated |= CondensingMean;
        return;
    }
    if (which == QLatin1String("PC")) {
        v.condensingDew = properties_.saturationTemperature(v.condensingPressure, dewPoint);
        evaluated |= CondensingDew;
        v.condensingMean = (properties_.saturationTemperature(v.condensingPressure, bubblePoint) + v.condensingDew) / 2;
        evaluated |= CondensingMean;
        return;
    }
    if (which == QLatin1String("TCM")) {
        // Only the terms of the first variable.
        v.condensingDew = polynomialValue(condensingMean_, v.condensingMean, 0);
        evaluated |= CondensingDew;
        // The pressure follows from the dew temperature just derived, so it depends on the
        // polynomial's result.
        v.condensingPressure = properties_.dewPressure(v.condensingDew);
        evaluated |= CondensingPressure;
        return;
    }
    if (which == QLatin1String("TEM")) {
        // With the condensing side missing nothing is evaluated, so calculate writes nothing and
        // reports no failure.
        if (condensing == CondensingSide::Missing)
            return;
        // The condensing pressure from the condensing dew temperature, not from its field.
        const double condensingPressure = properties_.dewPressure(v.condensingDew);
        const double bubble = properties_.saturationTemperature(condensingPressure, bubblePoint);
        const double h = properties_.enthalpy(bubble - v.subcooling, condensingPressure);
        // The polynomial's second variable is the enthalpy of the subcooled liquid. The local
        // condensing pressure is never written back.
        v.evaporatingDew = polynomialValue(evaporatingMean_, v.evaporatingMean, h);
        evaluated |= EvaporatingDew;
        v.evaporatingPressure = properties_.dewPressure(v.evaporatingDew);
        evaluated |= EvaporatingPressure;
    }
}

QString SaturationCoupling::r407cFollowUp(const QString& refrigerantKey, int evaporatingLead)
{
    // The key is compared lower-cased, so "R407C" and "r407c" both match.
    if (refrigerantKey.toLower() != QLatin1String("r407c"))
        return {};
    if (evaporatingLead == 1)
        return QStringLiteral("TEM");
    if (evaporatingLead == 0)
        return QStringLiteral("TED");
    return {};
}

QStringList SaturationCoupling::rederivation(int condensingLead, int evaporatingLead)
{
    QStringList names;
    // Each lead is tested on its own, and a lead other than 0 or 1 adds nothing for its side. For
    // example, (1, 0) gives ["TCM", "TED"].
    if (condensingLead == 0)
        names << QStringLiteral("TCD");
    if (condensingLead == 1)
        names << QStringLiteral("TCM");
    if (evaporatingLead == 0)
        names << QStringLiteral("TED");
    if (evaporatingLead == 1)
        names << QStringLiteral("TEM");
    return names;
}
