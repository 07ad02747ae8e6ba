#include "windows/inverter/InverterSelectionPolicy.h"

#include "shell/SelectionWindow.h"

namespace {

// Where a field stands in the inverter window; everything else is the standard design.
struct Placement
{
    const char* name;
    int tabIndex;
    int left;
    int top;
    int width;
    const char* tag;
};

// Above the calculate button the rows are 360 twips apart; the four lists under it stand
// 240 apart, overlapping, as the window has always had them.
constexpr Placement Placements[] = {
    {"lstRefrigerants", 1, 0, 0, 5415, "R"},
    {"lstSeries", 2, 0, 360, 5415, "R"},
    {"lstModels", 3, 0, 720, 5415, "R"},
    {"txtTED", 4, 0, 1080, 2895, ""},
    {"txtTEM", 5, 3000, 1080, 2415, ""},
    {"txtPE", 6, 0, 1440, 5415, "R"},
    {"txtTCD", 7, 0, 1800, 2895, ""},
    {"txtTCM", 8, 3000, 1800, 2415, ""},
    {"txtPC", 9, 0, 2160, 5415, "R"},
    {"cmbSh", 10, 0, 2520, 4095, ""},
    {"txtSH", 11, 4200, 2520, 1215, ""},
    {"txtSC", 12, 0, 2880, 5415, "R"},
    {"cmbEco", 13, 0, 3240, 4095, ""},
    {"txtEco", 14, 4200, 3240, 1215, ""},
    {"cmbOilCooling", 15, 0, 3600, 4095, ""},
    {"txtOilCooling", 16, 4200, 3600, 1215, ""},
    {"lnkCalculate", 18, 4080, 4560, 1095, ""},
    {"cmbMotorVoltage", 28, 0, 5400, 5415, ""},
    {"cmbMotorSize", 29, 0, 5640, 5415, ""},
    {"cmbMotorRPM", 30, 0, 5880, 5415, ""},
    {"cmbStepCapacity", 31, 0, 6120, 5415, ""},
};

// The drive frequency of the compressors, in Hz in both unit systems; it has no help text.
InputFieldDesign frequencyField()
{
    InputFieldDesign frequency;
    frequency.name = QStringLiteral("txtFrequency");
    frequency.kind = InputKind::Value;
    frequency.tabIndex = 17;
    frequency.top = 3960;
    frequency.width = 5415;
    frequency.tag = QStringLiteral("R");
    frequency.caption = QStringLiteral("Frequency");
    frequency.unitCaption = QStringLiteral(" Hz");
    frequency.designValue = 60;
    frequency.hasDesignValue = true;
    return frequency;
}

} // namespace

std::vector<InputFieldDesign> inverterInputDesign()
{
    const SelectionWindowPolicy standard = standardSelectionPolicy();
    std::vector<InputFieldDesign> fields;
    for (const Placement& placement : Placements) {
        const InputFieldDesign* design = findInputDesign(standard, QString::fromLatin1(placement.name));
        if (!design)
            continue;
        InputFieldDesign field = *design;
        field.tabIndex = placement.tabIndex;
        field.left = placement.left;
        field.top = placement.top;
        field.width = placement.width;
        field.tag = QString::fromLatin1(placement.tag);
        // The motor size is the same for every inverter compressor.
        if (field.name == QLatin1String("cmbMotorSize"))
            field.enabled = false;
        fields.push_back(field);
        if (field.name == QLatin1String("txtOilCooling"))
            fields.push_back(frequencyField());
    }
    return fields;
}

SelectionWindowPolicy inverterSelectionPolicy()
{
    SelectionWindowPolicy policy;
    policy.kind = SelectionWindow::Inverter;
    policy.formName = QStringLiteral("frmselectionInverter");
    policy.inputDesign = inverterInputDesign();
    policy.inverterCatalogue = true;
    policy.vjMarkets = false;
    policy.meanFieldsForR407C = false;
    policy.helpOnFocus = false;
    policy.retranslateStepCapacity = false;
    policy.writeUnitOnActivate = false;
    policy.superheat = standardSuperheatBounds();
    policy.redCellText = QString();
    policy.replaceVI = true;
    policy.reportLabelsIndented = false;
    return policy;
}
