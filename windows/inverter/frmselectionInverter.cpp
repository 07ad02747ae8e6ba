#include "windows/inverter/frmselectionInverter.h"

#include "controls/AdvanceText.h"
#include "controls/FieldNumber.h"
#include "core/KeyTextList.h"
#include "forms/FormParameters.h"
#include "model/clsProjectConditions.h"
#include "windows/common/base/FirstMessageOnly.h"
#include "windows/common/inputs/KeyNumber.h"
#include "windows/common/report/ReportLines.h"
#include "windows/inverter/FrequencyBounds.h"
#include "windows/inverter/InverterSelectionPolicy.h"

#include <cmath>

frmselectionInverter::frmselectionInverter(MainWindowServices& services, QWidget* parent)
    : SelectionWindowBase(inverterSelectionPolicy(), services, parent)
{
    if (AdvanceText* frequency = field(QStringLiteral("txtFrequency")))
        connect(frequency, &AdvanceText::Validate, this, &frmselectionInverter::txtFrequency_Validate);
}

void frmselectionInverter::txtFrequency_Validate(bool& Cancel)
{
    Q_UNUSED(Cancel);
    AdvanceText* frequency = field(QStringLiteral("txtFrequency"));
    frequency->setTextValue(FrequencyBounds::clamp(FrequencyBounds::read(frequency->TextText())));
}

double frmselectionInverter::frequency() const
{
    // The number itself: its text, written with ".", would read as grouped thousands where ","
    // is the decimal separator (62.125 as 62125).
    const std::optional<double> hertz = fieldNumberOf(field(QStringLiteral("txtFrequency"))->TextValue());
    return hertz && std::isfinite(*hertz) ? *hertz : 0;
}

void frmselectionInverter::prepareCalculation()
{
    const double hertz = frequency();
    if (!FrequencyBounds::within(hertz))
        field(QStringLiteral("txtFrequency"))->setTextValue(FrequencyBounds::clamp(hertz));
}

void frmselectionInverter::fillMachineConditions(clsProjectConditions& conditions)
{
    // Every inverter compressor runs its full motor from the drive: the motor lists only show it.
    conditions.setStepCapacity(keyNumber(field(QStringLiteral("cmbStepCapacity"))->Key()));
    conditions.setMotorSize(1);
    conditions.setMotorVoltage(400);
    conditions.setMotorHz(50);
    conditions.setMotorRPM(1450);
    conditions.setInverterFrequency(FrequencyBounds::clamp(frequency()));
}

void frmselectionInverter::appendMachineReportLines(ReportLines& lines)
{
    // The label is the same in every language.
    lines.add(QStringLiteral("Frequency"), field(QStringLiteral("txtFrequency"))->TextText() + QStringLiteral(" Hz"));
}

void frmselectionInverter::loadWindow()
{
    // A catalogue that cannot be read fails each set and list below: the user hears of it once.
    const FirstMessageOnly oneMessage;
    beginLoad();
    // The sets hold the option lists and the start values; their list keys already run the
    // lists' handlers.
    ApplyFormParameters(QStringLiteral("frm"), policy().formName, QStringLiteral("populate"), *this);
    ApplyFormParameters(QStringLiteral("frm"), policy().formName, QStringLiteral("Init"), *this);
    // A superheat mode from the sets puts up the unit captions through its change event, as the
    // standard window's own start keys do; without one they would stay the design's SI texts.
    MeasureUnits(MeasureUnit());
    Traduci();
    ConvertInputValues(0, MeasureUnit());
    for (const char* name : {"lstRefrigerants", "lstSeries"}) {
        AdvanceText* list = field(QString::fromLatin1(name));
        list->setTextValue(GetKeyValue(list->Key(), list->Tag1()));
    }
    AdvanceText* stepCapacity = field(QStringLiteral("cmbStepCapacity"));
    stepCapacity->setTextValue(GetKeyValue(QStringLiteral("100"), stepCapacity->Tag1()));
    PopulateInputObject(1, QStringLiteral("R134A"));
    CalculateSaturation(QStringLiteral("tcd"));
    CalculateSaturation(QStringLiteral("ted"));
    PicInput_Resize();
}
