/*
 * Switches the window's unit system and handles wheel stepping and superheat checks on the value
 * fields. MeasureUnits converts the typed values through ConvertInputValues, which checks them all
 * before writing any. It then rebuilds the unit captions, updates measureUnit_ and
 * PreviousMeasureUnit, and derives the saturation pressures again. If asked, it refills the
 * results list, and it always redraws the envelope. RefreshUnits applies the form's parameter set
 * again and reruns MeasureUnits with the current unit, which skips conversion.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/ctlGraph.h"
#include "core/MessageSink.h"
#include "forms/FormParameters.h"
#include "shell/MainWindowServices.h"
#include "windows/common/inputs/InputConversion.h"
#include "windows/common/inputs/KeyNumber.h"
#include "windows/common/inputs/SaturationCoupling.h"
#include "windows/common/inputs/SuperheatRules.h"
#include "windows/common/inputs/TemperatureBounds.h"
#include "windows/common/inputs/UnitCaptionTable.h"

#include <QCoreApplication>

#include <cmath>

void SelectionWindowBase::MeasureUnits(qint32 value, bool LvReview)
{
    // A switch converts every value first: one that cannot be converted leaves the window as it was.
    if (measureUnit_ != value) {
        // inputRefusal is asked first; any refusal text stops the switch before captions or state
        // change.
        std::optional<QString> refusal = inputRefusal();
        if (!refusal)
            refusal = ConvertInputValues(measureUnit_, value);
        if (refusal) {
            MsgBox(*refusal, MessageIcon::Critical);
            return;
        }
    }
    // This runs even when the unit is unchanged, so RefreshUnits applies the captions again.
    UnitCaptions = UnitCaptionTable::build(value);
    // Captions first: the value fields beside the mode lists take theirs from the lists' change events.
    for (QWidget* control : picInput_->Controls()) {
        auto* input = qobject_cast<AdvanceText*>(control);
        if (!input)
            continue;
        // A field with no caption in the table keeps the one it has.
        if (const std::optional<QString> caption = UnitCaptionTable::captionFor(UnitCaptions, input->Name(), input->Key()))
            input->setUnitCaptionText(*caption);
    }
    // measureUnit_ changes only after the conversion has succeeded.
    if (measureUnit_ != value) {
        PreviousMeasureUnit = measureUnit_;
        measureUnit_ = value;
        applyTemperatureBounds();
        // The pressures follow from the converted temperatures; they are never converted themselves.
        for (const QString& name : SaturationCoupling::rederivation(CondensingLead, EvaporatingLead))
            CalculateSaturation(name);
    }
    // The results list is refilled only while results are shown and the caller asks for it;
    // RefreshUnits passes false.
    if (resultsShown() && LvReview)
        populateLVCPS(keyNumber(services_.groupByKey()));
    // The envelope's axis titles name the unit system now shown, also over an emptied graph.
    setEnvelopeTitles(*limitgraph_, temperatureUnit());
    limitgraph_->DrawLimit();
}

InputValues SelectionWindowBase::typedValues() const
{
    InputValues values;
    values.evaporatingDew = value(QStringLiteral("txtTED"));
    values.evaporatingMean = value(QStringLiteral("txtTEM"));
    values.condensingDew = value(QStringLiteral("txtTCD"));
    values.condensingMean = value(QStringLiteral("txtTCM"));
    values.subcooling = value(QStringLiteral("txtSC"));
    values.superheat = value(QStringLiteral("txtSH"));
    values.economizer = value(QStringLiteral("txtEco"));
    values.oilCooling = value(QStringLiteral("txtOilCooling"));
    return values;
}

int SelectionWindowBase::optionNumber(const QString& name) const
{
    const AdvanceText* option = field(name);
    // A field that does not exist counts as option 0.
    return option ? keyNumber(option->Key()) : 0;
}

// All or nothing: every converted entry is checked before any is written. A non-finite value, or a
// bounded temperature outside the new unit's range, returns a refusal naming the value as shown.
// Mean temperatures are not checked against the bounds.
std::optional<QString> SelectionWindowBase::ConvertInputValues(qint32 fromUnit, qint32 toUnit)
{
    const std::vector<ConvertedValue> converted =
        InputConversion::convert(typedValues(), fromUnit, toUnit, optionNumber(QStringLiteral("cmbSh")),
                                 optionNumber(QStringLiteral("cmbEco")));
    const ValueRange bounds = TemperatureBounds::inUnits(toUnit);
    for (const ConvertedValue& entry : converted) {
        const bool temperature =
            TemperatureBounds::fields().contains(entry.field, Qt::CaseInsensitive) && !isMeanTemperature(entry.field);
        if (std::isfinite(entry.value) && (!temperature || bounds.contains(entry.value)))
            continue;
        return RefusalText::notConvertible(shownValue(entry.field), toUnit);
    }
    for (const ConvertedValue& entry : converted)
        setValue(entry.field, entry.value);
    return std::nullopt;
}

void SelectionWindowBase::RefreshUnits(const QString& key)
{
    // "refresh" in any letter case is passed on in lower case; other keys are passed unchanged.
    const QString setKey = key.compare(QLatin1String("refresh"), Qt::CaseInsensitive) == 0 ? QStringLiteral("refresh") : key;
    ApplyFormParameters(QStringLiteral("frm"), policy_.formName, setKey, *this);
    MeasureUnits(measureUnit_, false);
}

void SelectionWindowBase::gestioneSH(bool visualizzaMsg)
{
    AdvanceText* superheat = field(QStringLiteral("txtSH"));
    if (!superheat)
        return;
    const SuperheatRules rules(policy_.superheat);
    const SuperheatCheck check =
        rules.check(field(QStringLiteral("lstRefrigerants"))->Key(), measureUnit_, keyNumber(field(QStringLiteral("cmbSh"))->Key()),
                    value(QStringLiteral("txtTED")), value(QStringLiteral("txtSH")));
    // The field is written only when the rules replaced the value, and the message shows only when
    // the caller asks.
    if (!check.replaced)
        return;
    superheat->setTextValue(check.value);
    if (visualizzaMsg)
        MsgBox(QStringLiteral("SuperHeat value out of range. The default value has been set instead."), MessageIcon::Critical,
               MessageButtons::Ok, QCoreApplication::applicationName());
}

// A wheel move steps the focused field by value / 10 or by value: a value of 3 takes txtTED from
// 2.0 to 2.3 and txtTCD from 40 to 43. Locked fields and fields in neither list are left alone.
void SelectionWindowBase::WheelMoved(qint32 value)
{
    AdvanceText* input = activeInput();
    if (!input)
        return;
    const QString name = input->Name().toLower();
    static const QStringList tenthSteps = {QStringLiteral("txtted"), QStringLiteral("txttem"), QStringLiteral("txtpe"),
                                           QStringLiteral("txtpc"),  QStringLiteral("txtsc"),  QStringLiteral("txtsh")};
    static const QStringList wholeSteps = {QStringLiteral("txttcd"), QStringLiteral("txttcm")};
    const bool tenth = tenthSteps.contains(name);
    if ((!tenth && !wholeSteps.contains(name)) || input->Locked())
        return;
    // Less than a notch steps nothing.
    if (value != 0)
        inputEdited(*input);
    const double stepped = this->value(input->Name()) + (tenth ? value / 10.0 : static_cast<double>(value));
    input->setTextValue(stepped);
    // The superheat is clamped against the cmbSh option and the evaporating dew temperature. Other
    // fields run conditionTextChange with the name after "txt" in upper case, so txtTED gives
    // "TED".
    if (name == QLatin1String("txtsh"))
        input->setTextValue(SuperheatRules::wheelClamp(keyNumber(field(QStringLiteral("cmbSh"))->Key()),
                                                       this->value(QStringLiteral("txtTED")), stepped));
    else
        conditionTextChange(input->Name().mid(3).toUpper());
    // After a tenth step a negative subcooling is set back to 0.
    if (tenth && this->value(QStringLiteral("txtSC")) < 0)
        setValue(QStringLiteral("txtSC"), 0);
}
