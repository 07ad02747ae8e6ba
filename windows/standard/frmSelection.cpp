/*
 * Sets up the standard selection window as SelectionWindowBase running the standard policy. On
 * load it gives each named input a default key or numeric value, then calls Traduci,
 * ConvertInputValues, PopulateInputObject with refrigerant "R134A" and PicInput_Resize.
 * ApplySeriesRules turns the selected series and refrigerant into option flags, enables the
 * matching lists and resets lists to default keys. fillMachineConditions reads the combo keys back
 * into the project conditions.
 */
#include "windows/standard/frmSelection.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/Splitter.h"
#include "core/KeyTextList.h"
#include "model/clsProjectConditions.h"
#include "shell/ImageList16.h"
#include "windows/common/inputs/KeyNumber.h"
#include "windows/standard/MotorSupply.h"
#include "windows/standard/SeriesRules.h"

frmSelection::frmSelection(MainWindowServices& services, QWidget* parent)
    : SelectionWindowBase(standardSelectionPolicy(), services, parent)
{
    setWindowIcon(ImageList16::icon(QStringLiteral("selectionForm")));
}

void frmSelection::loadWindow()
{
    beginLoad();
    const struct {
        const char* name;
        const char* key;
    } defaultKeys[] = {{"cmbStepCapacity", "100"}, {"cmbMotorVoltage", "400_50"}, {"cmbMotorSize", "-1"}, {"cmbEco", "0"},
                       {"cmbMotorRPM", "1450"},    {"cmbOilCooling", "1"},        {"cmbSh", "0"}};
    // Each name must be a field known to the window; keys are passed as Latin-1 strings.
    for (const auto& option : defaultKeys)
        field(QString::fromLatin1(option.name))->setKey(QString::fromLatin1(option.key));
    const struct {
        const char* name;
        int value;
    } defaultValues[] = {{"txtTED", 2}, {"txtTCD", 40}, {"txtSC", 5}, {"txtEco", 10}, {"txtSH", 10}};
    for (const auto& input : defaultValues)
        field(QString::fromLatin1(input.name))->setTextValue(input.value);
    Traduci();
    ConvertInputValues(0, MeasureUnit());
    PopulateInputObject(1, QStringLiteral("R134A"));
    PicInput_Resize();
}

void frmSelection::ApplySeriesRules()
{
    const int flags = SeriesRules::optionFlags(field(QStringLiteral("lstSeries"))->Key(),
                                               field(QStringLiteral("lstRefrigerants"))->Key());
    EnableOptionLists(flags);
    // Each reset sets the list's key and then its displayed text, looked up from that same key
    // with the list's Tag1, so the two stay matched.
    for (const OptionListReset& reset : SeriesRules::resets(flags)) {
        AdvanceText* list = field(reset.list);
        list->setKey(reset.defaultKey);
        list->setTextValue(GetKeyValue(reset.defaultKey, list->Tag1()));
    }
}

void frmSelection::EnableOptionLists(int flags)
{
    for (const OptionListState& state : SeriesRules::enabledLists(flags))
        field(state.list)->setEnabledFlag(state.enabled);
}

void frmSelection::fillMachineConditions(clsProjectConditions& conditions)
{
    const auto key = [this](const char* name) { return field(QString::fromLatin1(name))->Key(); };
    conditions.setStepCapacity(keyNumber(key("cmbStepCapacity")));
    conditions.setMotorSize(keyNumber(key("cmbMotorSize")));
    // Voltage and frequency both come from the single voltage key, such as the default "400_50",
    // through motorSupply.
    const MotorSupply supply = motorSupply(key("cmbMotorVoltage"));
    conditions.setMotorVoltage(supply.voltage);
    conditions.setMotorHz(supply.hz);
    conditions.setMotorRPM(keyNumber(key("cmbMotorRPM")));
}
