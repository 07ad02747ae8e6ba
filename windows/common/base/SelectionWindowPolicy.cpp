/*
 * Builds the standard selection window's input table and its policy. standardInputDesign lists the
 * pane's controls in design order through small helpers. It then gives each one its help caption
 * key, disables the capacity step list and sets its key/text list, appends the calculate button,
 * and numbers the tab order by position. standardSelectionPolicy wraps that table with the
 * superheat bounds, and findInputDesign looks up a row by name.
 */
#include "windows/common/base/SelectionWindowPolicy.h"

namespace {

// A list keeps left 0 and no unit caption; designKey is empty unless given.
InputFieldDesign listField(const QString& name, int top, int width, const QString& caption, const QString& helpKey,
                           const QString& tag, const QString& designKey = {})
{
    InputFieldDesign field;
    field.name = name;
    field.kind = InputKind::List;
    field.top = top;
    field.width = width;
    field.caption = caption;
    field.helpKey = helpKey;
    field.tag = tag;
    field.designKey = designKey;
    return field;
}

// A value field keeps the default kind, Value, and has no design number until withValue adds one.
InputFieldDesign valueField(const QString& name, int left, int top, int width, const QString& caption,
                            const QString& unitCaption, const QString& helpKey, const QString& tag)
{
    InputFieldDesign field;
    field.name = name;
    field.left = left;
    field.top = top;
    field.width = width;
    field.caption = caption;
    field.unitCaption = unitCaption;
    field.helpKey = helpKey;
    field.tag = tag;
    return field;
}

// Takes and returns a copy, so the helpers nest, as in hidden(withValue(...)).
InputFieldDesign withValue(InputFieldDesign field, double value)
{
    field.designValue = value;
    field.hasDesignValue = true;
    return field;
}

InputFieldDesign hidden(InputFieldDesign field)
{
    field.visible = false;
    return field;
}

// The help pane's caption of a field: its own key, except the refrigerants' and the mean
// condensing temperature's, which the dictionary holds under keys of their own; the
// oil-cooling value shows its help under an empty caption.
QString helpCaptionKey(const QString& field)
{
    if (field == QLatin1String("lstRefrigerants"))
        return QStringLiteral("formselection.help.refrigerants.caption");
    if (field == QLatin1String("txtTCM"))
        return QStringLiteral("frmselections.help.txttcm.caption");
    if (field == QLatin1String("txtEco"))
        return QStringLiteral("frmselection.help.cmbeco.caption");
    if (field == QLatin1String("lstModels") || field == QLatin1String("txtOilCooling")
        || field == QLatin1String("lnkCalculate"))
        return {};
    // Any other field uses its lower-cased name: txtTED gives "frmselection.help.txtted.caption".
    return QStringLiteral("frmselection.help.%1.caption").arg(field.toLower());
}

} // namespace

std::vector<InputFieldDesign> standardInputDesign()
{
    const QString degrees = QStringLiteral("°C");
    const QString bar = QStringLiteral(" bar");
    const QString kelvin = QStringLiteral(" K");
    const QString full = QStringLiteral("R");
    // Rows are 360 twips apart; the right-hand fields of the split rows start at 3000, the
    // value boxes beside the option lists at 4200.
    std::vector<InputFieldDesign> fields = {
        listField("lstRefrigerants", 0, 5415, "lstRefrigerants", "help.lstrefrigerants.rtf", full, "*"),
        listField("lstSeries", 360, 5415, "lstSeries", "help.lstseries.rtf", full),
        listField("lstModels", 720, 5415, "lstModels", {}, full, "*"),
        withValue(valueField("txtTED", 0, 1080, 2895, "T. E. Dew", degrees, "help.txtted.rtf", {}), 2),
        hidden(valueField("txtTEM", 3000, 1080, 2415, "T. E. Mid", degrees, "help.txttem.rtf", {})),
        valueField("txtPE", 0, 1440, 5415, "P.E.", bar, "help.txtpe.rtf", full),
        withValue(valueField("txtTCD", 0, 1800, 2895, "T. C. Dew", degrees, "help.txttcd.rtf", {}), 40),
        hidden(valueField("txtTCM", 3000, 1800, 2415, "T. C.  Mid", degrees, "help.txttcm.rtf", {})),
        valueField("txtPC", 0, 2160, 5415, "P.C.", bar, "help.txtpc.rtf", full),
        listField("cmbSh", 2520, 3975, "SuperHeat", "help.cmbsh.rtf", {}),
        withValue(valueField("txtSH", 4200, 2520, 1215, {}, kelvin, "help.txtsh.rtf", {}), 5),
        withValue(valueField("txtSC", 0, 2880, 5415, "Liquid subcooling", kelvin, "help.txtsc.rtf", full), 10),
        listField("cmbEco", 3240, 4095, "Economiser", "help.cmbeco.rtf", {}, "0"),
        hidden(withValue(valueField("txtEco", 4200, 3240, 1215, {}, kelvin, "help.cmbeco.rtf", {}), 10)),
        listField("cmbStepCapacity", 3600, 5415, "Step capacity", "help.cmbstepcapacity.rtf", full, "100"),
        listField("cmbOilCooling", 3960, 4095, "Oil Cooling", "help.cmboilcooling.rtf", {}, "0"),
        hidden(withValue(valueField("txtOilCooling", 4200, 3960, 1215, {}, kelvin, "help.cmboilcooling.rtf", {}), 110)),
        listField("cmbMotorVoltage", 4320, 5415, "Motor Voltage", "help.cmbmotorvoltage.rtf", full),
        listField("cmbMotorSize", 4680, 5415, "Motor Size", "help.cmbmotorsize.rtf", full),
        listField("cmbMotorRPM", 5040, 5415, "Rpm", "help.cmbmotorrpm.rtf", full),
    };
    for (InputFieldDesign& field : fields) {
        field.helpCaptionKey = helpCaptionKey(field.name);
        if (field.name == QLatin1String("cmbStepCapacity")) {
            field.enabled = false;
            // The list's entries are separated by ';', and within each entry the key comes before
            // '|' and the text after it.
            field.designList = QStringLiteral("100|100%;75|75%;50|50%;25|Start/Stop(25%)");
        }
    }

    InputFieldDesign calculate;
    calculate.name = QStringLiteral("lnkCalculate");
    calculate.kind = InputKind::Button;
    // This aligns the button's right edge 20 twips inside the 5415 width: 5415 - 1095 - 20 = 4300.
    calculate.left = 5415 - 1095 - 20;
    calculate.top = 5520;
    calculate.width = 1095;
    calculate.caption = QStringLiteral("(F5) Calculate");
    fields.push_back(calculate);

    // The tab index equals the position in the vector; the 20 rows above take 0 to 19 and the
    // calculate button takes 20.
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i].tabIndex = static_cast<int>(i);
    return fields;
}

SelectionWindowPolicy standardSelectionPolicy()
{
    SelectionWindowPolicy policy;
    policy.inputDesign = standardInputDesign();
    policy.superheat = standardSuperheatBounds();
    return policy;
}

const InputFieldDesign* findInputDesign(const SelectionWindowPolicy& policy, const QString& name)
{
    // The first row matching without regard to case wins; the pointer points into
    // policy.inputDesign and is valid only while that vector is unchanged.
    for (const InputFieldDesign& field : policy.inputDesign)
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}
