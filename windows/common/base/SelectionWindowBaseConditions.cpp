/*
 * Keeps the six saturation fields (evaporating and condensing dew temperature, mean temperature
 * and pressure) consistent with each other, and builds the messages that explain a refused entry.
 * Typing, Enter and focus on a condition field go through conditionTextChange, conditionEnter and
 * conditionGotFocus, which call CalculateSaturation. CalculateSaturation recomputes the fields
 * coupled to the changed one through SaturationCoupling and records a ConditionFault for that side
 * in evaporatingFault_ or condensingFault_. A fault is kept until a later evaluation of that side
 * succeeds, and inputRefusal turns it into a message through conditionRefusal. Saturation ranges
 * are cached per refrigerant in saturationRanges_.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/FieldNumber.h"
#include "controls/KeyCodes.h"
#include "core/ModuleApplication.h"
#include "windows/common/inputs/ConditionUnits.h"
#include "windows/common/inputs/InputConversion.h"
#include "windows/common/inputs/KeyNumber.h"
#include "windows/common/inputs/RefpropSaturationProperties.h"
#include "windows/common/inputs/SaturationCoupling.h"
#include "windows/common/inputs/TemperatureBounds.h"

#include <QHash>

#include <array>
#include <cmath>

namespace {

// Ties a field name to its member in ConditionValues and its ConditionField bit, so that loops can
// read all six fields and write back only the bits a calculation produced.
struct CouplingField
{
    const char* name;
    double ConditionValues::*value;
    unsigned bit;
};

constexpr CouplingField CouplingFields[] = {
    {"txtTED", &ConditionValues::evaporatingDew, ConditionField::EvaporatingDew},
    {"txtTEM", &ConditionValues::evaporatingMean, ConditionField::EvaporatingMean},
    {"txtPE", &ConditionValues::evaporatingPressure, ConditionField::EvaporatingPressure},
    {"txtTCD", &ConditionValues::condensingDew, ConditionField::CondensingDew},
    {"txtTCM", &ConditionValues::condensingMean, ConditionField::CondensingMean},
    {"txtPC", &ConditionValues::condensingPressure, ConditionField::CondensingPressure},
};

} // namespace

// Returns 0 for a missing field or for text that is not a finite number.
double SelectionWindowBase::value(const QString& name) const
{
    const AdvanceText* input = field(name);
    if (!input)
        return 0;
    // The field's own numeric test, not QVariant's C notation: a refused "2.5" in a comma
    // locale must not reach the engine as 2.5.
    const std::optional<double> read = fieldNumberOf(input->TextValue());
    return read && std::isfinite(*read) ? *read : 0;
}

void SelectionWindowBase::setValue(const QString& name, double value)
{
    if (AdvanceText* input = field(name))
        input->setTextValue(value);
}

void SelectionWindowBase::CalculateSaturation(const QString& name)
{
    CalculateSaturation(name, QStringLiteral("txt") + name);
}

// name is the field whose value leads the calculation. changed is the field the user altered,
// which is blamed on failure; after Enter in txtSC, for example, TED leads and txtSC is blamed.
void SelectionWindowBase::CalculateSaturation(const QString& name, const QString& changed)
{
    const unsigned derived = SaturationCoupling::derivedFrom(name);
    // A name with no coupled fields changes nothing and leaves the held fault as it was.
    if (derived == 0)
        return;
    const QString typed = QStringLiteral("txt") + name;
    ConditionValues values;
    for (const CouplingField& entry : CouplingFields)
        values.*entry.value = value(QString::fromLatin1(entry.name));
    values.subcooling = value(QStringLiteral("txtSC"));
    const AdvanceText* typedField = field(typed);
    const std::optional<double> typedNumber = typedField ? typedField->numberValue() : std::nullopt;
    constexpr unsigned evaporatingSide =
        ConditionField::EvaporatingDew | ConditionField::EvaporatingMean | ConditionField::EvaporatingPressure;
    // Any derived bit on the evaporating side selects the evaporating mask. Otherwise the
    // complement is used, which covers the condensing fields.
    const unsigned side = (derived & evaporatingSide) != 0 ? evaporatingSide : ~evaporatingSide;
    std::optional<ConditionFault>& fault = side == evaporatingSide ? evaporatingFault_ : condensingFault_;
    std::optional<ConditionFault> found;
    unsigned written = 0;
    // A typed value that is not a number is blamed on that field with no value. Nothing is
    // written, so every field derived from it is emptied.
    if (!typedNumber || !std::isfinite(*typedNumber)) {
        found = ConditionFault{typed, std::nullopt, {}};
    } else {
        RefpropSaturationProperties properties(field(QStringLiteral("lstRefrigerants"))->Key());
        const SaturationCoupling coupling(properties, oPolynomialTEM(), oPolynomialTCM());
        // Tells the coupling whether the condensing side is usable, because R407C's evaporating
        // side depends on the condensing pressure.
        const CondensingSide condensing = condensingFault_ ? CondensingSide::Missing : CondensingSide::Known;
        const CouplingResult result = coupling.calculate(name, values, measureUnit_, condensing);
        written = result.written;
        // A side that cannot be evaluated from its own entry stays blamed on it when another
        // field's change recomputes it.
        const bool ownEntryAtFault =
            fault && changed != typed && (SaturationCoupling::derivedFrom(fault->field.mid(3)) & side) != 0;
        const AdvanceText* changedField = field(changed);
        const std::optional<double> changedValue = changedField ? changedField->numberValue() : std::nullopt;
        // Stopped by the missing condensing side before it evaluated anything, a recomputation
        // tells nothing of this side's entry: what was wrong with it still is.
        if (!result.failure.isEmpty())
            found = ownEntryAtFault ? *fault : ConditionFault{changed, changedValue, result.failure};
        else if (result.written == 0)
            found = fault;
    }
    fault = found;
    // A field never shows a value that does not belong to the one typed: what could not be
    // evaluated is emptied, what was evaluated before the failure is shown.
    for (const CouplingField& entry : CouplingFields) {
        AdvanceText* derivedField = field(QString::fromLatin1(entry.name));
        if ((written & entry.bit) != 0)
            setValue(QString::fromLatin1(entry.name), values.*entry.value);
        else if ((derived & entry.bit) != 0 && derivedField)
            derivedField->setTextValue(QString());
    }
}

// Returns the caption, value text and unit that a message shows for a field. The superheat,
// economizer and oil cooling values take their caption from the option list beside them, matched
// case-insensitively.
ShownValue SelectionWindowBase::shownValue(const QString& name) const
{
    // The value fields beside the option lists show no caption of their own.
    static const QHash<QString, QString> besideLists = {{QStringLiteral("txtsh"), QStringLiteral("cmbSh")},
                                                        {QStringLiteral("txteco"), QStringLiteral("cmbEco")},
                                                        {QStringLiteral("txtoilcooling"), QStringLiteral("cmbOilCooling")}};
    const AdvanceText* captioned = field(besideLists.value(name.toLower(), name));
    const AdvanceText* input = field(name);
    const std::optional<double> number = input ? input->numberValue() : std::nullopt;
    // A number is formatted as a value; otherwise the raw text is shown, or nothing if the field
    // is missing.
    return {captioned ? captioned->CaptionText().trimmed() : name,
            number ? RefusalText::valueText(*number) : input ? input->TextText() : QString(),
            input ? input->UnitCaptionText().trimmed() : QString()};
}

// Looks for the most specific reason in turn: not a number, then the subcooling's liquid limit,
// then a pressure or temperature outside the refrigerant's saturation range. If none applies, it
// falls back to a general message with the coupling's detail.
QString SelectionWindowBase::conditionRefusal(const ConditionFault& fault)
{
    const ShownValue shown = shownValue(fault.field);
    if (!fault.value)
        return RefusalText::notANumber(shown);
    const QString refrigerant = field(QStringLiteral("lstRefrigerants"))->Key();
    const QString name = fault.field.toLower();
    if (name == QLatin1String("txtsc")) {
        if (const std::optional<QString> refusal = subcoolingRefusal())
            return *refusal;
    }
    const bool pressure = name == QLatin1String("txtpe") || name == QLatin1String("txtpc");
    // Oil cooling is excluded even though it is among the temperature-bounded fields.
    const bool temperature = TemperatureBounds::fields().contains(fault.field, Qt::CaseInsensitive)
        && name != QLatin1String("txtoilcooling");
    const std::optional<SaturationRange> range = pressure || temperature ? saturationRange(refrigerant) : std::nullopt;
    if (range) {
        using RefusalText::Beyond;
        const auto beyond = [&](Beyond limit, double si) {
            const double shownLimit = pressure ? ConditionUnits::pressureFromSI(si, measureUnit_)
                                               : ConditionUnits::temperatureFromSI(si, measureUnit_);
            return RefusalText::beyondSaturation(shown, limit, refrigerant, shownLimit);
        };
        if (pressure) {
            // The entry is converted to SI before it is compared, and the limit is converted back
            // to the window's units for the message.
            const double bar = ConditionUnits::pressureToSI(*fault.value, measureUnit_);
            if (bar > range->criticalPressure)
                return beyond(Beyond::CriticalPressure, range->criticalPressure);
            if (bar < range->lowestPressure)
                return beyond(Beyond::LowestPressure, range->lowestPressure);
        } else {
            const double celsius = ConditionUnits::temperatureToSI(*fault.value, measureUnit_);
            if (celsius > range->criticalTemperature)
                return beyond(Beyond::CriticalTemperature, range->criticalTemperature);
            if (celsius < range->lowestTemperature)
                return beyond(Beyond::LowestTemperature, range->lowestTemperature);
        }
    }
    return RefusalText::notEvaluated(shown, refrigerant, fault.detail);
}

// Refuses a subcooling whose absolute value exceeds the largest one possible at the SI condensing
// dew temperature. When no limit can be found, nothing is refused.
std::optional<QString> SelectionWindowBase::subcoolingRefusal()
{
    const QString refrigerant = field(QStringLiteral("lstRefrigerants"))->Key();
    const InputValues si = InputConversion::toSiConditions(typedValues(), measureUnit_, optionNumber(QStringLiteral("cmbSh")),
                                                           optionNumber(QStringLiteral("cmbEco")));
    RefpropSaturationProperties properties(refrigerant);
    const std::optional<double> largest = SaturationRange::largestSubcooling(properties, si.condensingDew);
    // The calculation takes the subcooling's absolute value.
    if (!largest || std::fabs(si.subcooling) <= *largest)
        return std::nullopt;
    // The limit is converted as a temperature difference, not as an absolute temperature.
    return RefusalText::beyondSaturation(shownValue(QStringLiteral("txtSC")), RefusalText::Beyond::LiquidBelowLowestTemperature,
                                         refrigerant, ConditionUnits::differenceFromSI(*largest, measureUnit_));
}

// The condensing fault is checked before the evaporating one, so a re-evaluated R407C evaporating
// side sees the updated condensing state. A field that is still not a number compares equal to its
// held empty value and is not re-run.
void SelectionWindowBase::followHeldValues()
{
    for (const std::optional<ConditionFault>* fault : {&condensingFault_, &evaporatingFault_}) {
        if (!*fault)
            continue;
        const AdvanceText* input = field((*fault)->field);
        if (input && input->numberValue() != (*fault)->value)
            conditionTextChange((*fault)->field.mid(3));
    }
}

// The cache is keyed in upper case, and a refrigerant with no range is cached too, so its lookup
// is not repeated.
std::optional<SaturationRange> SelectionWindowBase::saturationRange(const QString& refrigerant)
{
    const QString key = refrigerant.toUpper();
    if (!saturationRanges_.contains(key)) {
        RefpropSaturationProperties properties(refrigerant);
        saturationRanges_.insert(key, SaturationRange::find(properties));
    }
    return saturationRanges_.value(key);
}

// Mean temperatures are exempt from the range check in inputRefusal.
bool SelectionWindowBase::isMeanTemperature(const QString& name)
{
    return name.compare(QLatin1String("txtTEM"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("txtTCM"), Qt::CaseInsensitive) == 0;
}

// Sets the temperature limits, in the window's units, on each temperature field; inputRefusal
// checks against these limits.
void SelectionWindowBase::applyTemperatureBounds()
{
    const ValueRange bounds = TemperatureBounds::inUnits(measureUnit_);
    for (const QString& name : TemperatureBounds::fields()) {
        if (AdvanceText* input = field(name)) {
            input->setTextMin(bounds.minimum);
            input->setTextMax(bounds.maximum);
        }
    }
}

// The coupling chooses which field to recompute from the refrigerant and EvaporatingLead; an empty
// name means there is no follow-up. changed is passed through so that a failure is blamed on the
// field the user altered.
void SelectionWindowBase::R407CFollowUp(const QString& changed)
{
    const QString name = SaturationCoupling::r407cFollowUp(field(QStringLiteral("lstRefrigerants"))->Key(), EvaporatingLead);
    if (!name.isEmpty())
        CalculateSaturation(name, changed);
}

// EvaporatingLead is 0 after a dew temperature or pressure entry and 1 after a mean temperature
// entry. A pressure entry leaves CondensingLead unchanged. A subcooling change only triggers the
// R407C follow-up.
void SelectionWindowBase::conditionTextChange(const QString& name)
{
    const QString upper = name.toUpper();
    const QString changed = QStringLiteral("txt") + upper;
    if (upper == QLatin1String("TED")) {
        EvaporatingLead = 0;
        CalculateSaturation(upper);
    } else if (upper == QLatin1String("TEM")) {
        CalculateSaturation(upper);
        EvaporatingLead = 1;
    } else if (upper == QLatin1String("PE")) {
        CalculateSaturation(upper);
        EvaporatingLead = 0;
    } else if (upper == QLatin1String("TCD") || upper == QLatin1String("TCM")) {
        CondensingLead = upper == QLatin1String("TCD") ? 0 : 1;
        CalculateSaturation(upper);
        R407CFollowUp(changed);
    } else if (upper == QLatin1String("PC")) {
        CalculateSaturation(upper);
        R407CFollowUp(changed);
    } else if (upper == QLatin1String("SC")) {
        R407CFollowUp(changed);
    }
}

// Acts only on Enter and clears KeyAscii so that the key is consumed. TCD takes the full
// text-change path, including the R407C follow-up, and subcooling recomputes from TED.
void SelectionWindowBase::conditionEnter(const QString& name, qint16& KeyAscii)
{
    if (KeyAscii != KeyCodes::Enter)
        return;
    const QString upper = name.toUpper();
    if (upper == QLatin1String("TCD"))
        conditionTextChange(upper);
    else if (upper == QLatin1String("SC"))
        CalculateSaturation(QStringLiteral("TED"), QStringLiteral("txtSC"));
    else
        CalculateSaturation(upper);
    KeyAscii = 0;
}

// For example, entering txtPE turns off the tab stops of TED, TEM, TCD and TCM, turns on PC and
// leaves PE unchanged. A field outside these six changes nothing.
void SelectionWindowBase::setTabStops(const QString& entered)
{
    const QString lower = entered.toLower();
    // The state of txtTED, txtTEM, txtPE, txtTCD, txtTCM, txtPC; -1 keeps it.
    static const char* const names[] = {"txtTED", "txtTEM", "txtPE", "txtTCD", "txtTCM", "txtPC"};
    std::array<int, 6> states{};
    if (lower == QLatin1String("txtted") || lower == QLatin1String("txttcd"))
        states = {1, 0, 0, 1, 0, 0};
    else if (lower == QLatin1String("txttem") || lower == QLatin1String("txttcm"))
        states = {0, 1, 0, 0, 1, 0};
    else if (lower == QLatin1String("txtpe"))
        states = {0, 0, -1, 0, 0, 1};
    else if (lower == QLatin1String("txtpc"))
        states = {-1, -1, 1, 0, 0, 1};
    else
        return;
    for (int i = 0; i < 6; ++i) {
        AdvanceText* input = field(QString::fromLatin1(names[i]));
        if (input && states[i] >= 0)
            input->setTabStop(states[i] == 1);
    }
}

void SelectionWindowBase::conditionGotFocus(AdvanceText& input)
{
    showHelpOf(input);
    setTabStops(input.Name());
}

// Wires each condition field, and the superheat, economizer and oil cooling fields, to the
// handlers above. A field that is not found is skipped.
void SelectionWindowBase::connectConditions()
{
    for (const char* name : {"txtTED", "txtTEM", "txtPE", "txtTCD", "txtTCM", "txtPC", "txtSC"}) {
        AdvanceText* input = field(QString::fromLatin1(name));
        if (!input)
            continue;
        // The short name drops the "txt" prefix; txtTED becomes "TED", as conditionTextChange
        // expects.
        const QString shortName = QString::fromLatin1(name).mid(3);
        connect(input, &AdvanceText::GotFocus, this, [this, input] { conditionGotFocus(*input); });
        connect(input, &AdvanceText::KeyPress, this, [this, shortName](qint16& KeyAscii) { conditionEnter(shortName, KeyAscii); });
        connect(input, &AdvanceText::TextChange, this, [this, shortName] { conditionTextChange(shortName); });
    }
    if (AdvanceText* subcooling = field(QStringLiteral("txtSC")))
        connect(subcooling, &AdvanceText::Validate, this, [this](bool&) {
            // Makes the subcooling non-negative on validation, the same way lnkCalculate_Click
            // does.
            setValue(QStringLiteral("txtSC"), std::fabs(value(QStringLiteral("txtSC"))));
        });
    for (const char* name : {"txtSH", "txtEco", "txtOilCooling"}) {
        if (AdvanceText* input = field(QString::fromLatin1(name)))
            connect(input, &AdvanceText::GotFocus, this, [this, input] { showHelpOf(*input); });
    }
    if (AdvanceText* superheat = field(QStringLiteral("txtSH")))
        connect(superheat, &AdvanceText::LostFocus, this, [this] { gestioneSH(true); });
    if (AdvanceText* economizer = field(QStringLiteral("txtEco"))) {
        connect(economizer, &AdvanceText::Validate, this, [this](bool&) {
            const double typed = value(QStringLiteral("txtEco"));
            const int mode = keyNumber(field(QStringLiteral("cmbEco"))->Key());
            // For economizer modes 1 and 2 a negative entry is made positive, so -5 becomes 5;
            // other modes keep the sign as typed.
            setValue(QStringLiteral("txtEco"), (mode == 1 || mode == 2) && typed < 0 ? -typed : typed);
        });
    }
}
