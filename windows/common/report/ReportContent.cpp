/*
 * Turns the window's ReportInputs into a ReportContent: the caption, pictures, header and footer
 * texts, and the data picture's lines. Condition lines, output lines and technical lines follow in
 * that order, each section under a translated heading. Because every line goes through
 * ReportLines, a repeated label drops its earlier line. envelopeShownFor decides whether the
 * envelope graph is drawn.
 */
#include "windows/common/report/ReportContent.h"

#include "core/ModuleApplication.h"
#include "core/Numbers.h"
#include "model/clsOutputs.h"
#include "shell/VersionText.h"

#include <QLocale>

#include <cmath>

namespace {

// Reference superheat and subcooling are in kelvin; 1.8 converts a kelvin difference into
// Fahrenheit degrees.
constexpr double ReferenceSuperheatK = 10;
constexpr double ReferenceSubcoolingK = 5;
constexpr double ReferenceTolerance = 1e-6;
constexpr double FahrenheitPerKelvin = 1.8;

void addConditionLines(const ReportInputs& in, ReportLines& lines)
{
    const auto& tr = in.translate;
    lines.addHeading(tr(QStringLiteral("report.projectcondition.caption")));
    lines.add(tr(QStringLiteral("report.refrigerant.caption")), in.refrigerant);
    // With the mean fields shown, each temperature line carries both the dew and the mid value,
    // followed only by the mid field's unit.
    if (in.meanFieldsShown) {
        const QString dew = tr(QStringLiteral("report.dew.caption")) + ' ';
        const QString mid = QStringLiteral(" / ") + tr(QStringLiteral("report.mid.caption")) + ' ';
        lines.add(tr(QStringLiteral("report.ted.caption")), dew + in.ted.text + mid + in.tem.text + in.tem.unit);
        lines.add(tr(QStringLiteral("report.pe.caption")), in.pe.text + in.pe.unit);
        lines.add(tr(QStringLiteral("report.tcd.caption")), dew + in.tcd.text + mid + in.tcm.text + in.tcm.unit);
        lines.add(tr(QStringLiteral("report.pc.caption")), in.pc.text + in.pc.unit);
    } else {
        lines.add(tr(QStringLiteral("report.ted.caption")), in.ted.text + in.ted.unit);
        lines.add(tr(QStringLiteral("report.pe.caption")), in.pe.text + in.pe.unit);
        lines.add(tr(QStringLiteral("report.tcd.caption")), in.tcd.text + in.tcd.unit);
        lines.add(tr(QStringLiteral("report.pc.caption")), in.pc.text + in.pc.unit);
    }
    // The values may have come through a unit switch.
    lines.add(in.superheatModeText, convertedNumberText(in.sh.value) + in.sh.unit);
    lines.add(tr(QStringLiteral("report.liquidsubcooling.caption")), convertedNumberText(in.sc.value) + in.sc.unit);
    // The optional lines appear only when the window supplied their text.
    if (in.motorSizeText)
        lines.add(tr(QStringLiteral("report.motorsize.caption")), *in.motorSizeText);
    if (in.stepCapacityText)
        lines.add(tr(QStringLiteral("report.stepcapacity.caption")), *in.stepCapacityText);
    // Window-specific lines come last in this section, so any of them with an earlier label
    // replaces that line.
    if (in.machineLines)
        in.machineLines(lines);
}

// The Btu/h columns are appended to their capacity column's line.
QString btuBaseTag(const QString& key)
{
    // Keys are matched without regard to case; for example "Q0BTU" gives "q0".
    const QString lower = key.toLower();
    if (lower == QLatin1String("q0btu"))
        return QStringLiteral("q0");
    if (lower == QLatin1String("qecobtu"))
        return QStringLiteral("qeco");
    return QString();
}

void addResultLines(const ReportInputs& in, ReportLines& lines)
{
    for (const ReportResultCell& cell : in.results) {
        // Without column definitions, every cell uses its header text and has no unit suffix.
        const clsOutput* column = in.resultColumns ? in.resultColumns->Item(cell.key) : nullptr;
        // A column the definitions do not know is shown by its caption, its cell as it stands.
        const QString unitSuffix = column ? ' ' + column->UmDescription() : QString();
        const QString baseTag = btuBaseTag(cell.key);
        // A Btu/h cell joins its capacity line only if that line already exists; its value then
        // becomes the old value, " / ", the cell text and its unit. If the Btu/h cell comes first,
        // it gets a line of its own.
        if (ReportLine* base = baseTag.isEmpty() ? nullptr : lines.findByTag(baseTag)) {
            base->value += QStringLiteral(" / ") + cell.text + unitSuffix;
            continue;
        }
        // The cell key is stored as the tag so that a later Btu/h cell can find this line.
        lines.add(column ? column->Description() : cell.headerText, cell.text + unitSuffix, cell.key);
    }
}

void addTechnicalLines(const ReportInputs& in, ReportLines& lines)
{
    // Entries are separated by ';', and empty ones, such as the one after a trailing ';', are
    // skipped.
    const QStringList entries = in.technicalData.split(';');
    for (const QString& entry : entries) {
        if (entry.isEmpty())
            continue;
        const QStringList parts = entry.split('|');
        // An entry without '|' gets an empty value. motorDescription rewrites the value before the
        // "@" test, so a rewritten value can also become a heading.
        const QString raw = parts.size() > 1 ? parts.at(1) : QString();
        const QString value = in.motorDescription ? in.motorDescription(raw) : raw;
        if (value == QLatin1String("@"))
            lines.addHeading(parts.at(0));
        else
            lines.add(parts.at(0), value);
    }
}

QString longDateTime(const QDateTime& at, const QLocale& locale)
{
    // Long date, two blanks, then long time, both formatted by the given locale.
    return locale.toString(at.date(), QLocale::LongFormat) + QStringLiteral("  ")
           + locale.toString(at.time(), QLocale::LongFormat);
}

} // namespace

ReportContent ReportContent::build(const ReportInputs& inputs)
{
    ReportContent content;
    // Series and model joined by '-', for example "S-M".
    content.caption = inputs.serie + '-' + inputs.model;
    if (!inputs.photoPath.isEmpty())
        content.photo = QImage(inputs.photoPath);
    content.envelope = inputs.envelope;
    addConditionLines(inputs, content.lines);
    // A heading also counts as a label, so a heading with the same text as an earlier line
    // replaces that line.
    content.lines.addHeading(inputs.translate(QStringLiteral("report.outputdata.caption")));
    addResultLines(inputs, content.lines);
    content.lines.addHeading(inputs.translate(QStringLiteral("report.technicaldata.caption")));
    addTechnicalLines(inputs, content.lines);
    content.versionText = QStringLiteral("Quendrix v. ") + programVersionText();
    content.warningsShown = inputs.hasAttentionMessages;
    content.envelopeShown = envelopeShownFor(inputs);
    content.warningText = inputs.translate(QStringLiteral("report.lblwarning.caption"));
    content.warning2Text = inputs.translate(QStringLiteral("report.lblwarning2.caption"));
    content.addressText = inputs.translate(QStringLiteral("report.lbladdress.caption"));
    content.alphaShown = isAlphaVersion();
    content.dateTimeText = longDateTime(inputs.printedAt, inputs.language);
    content.labelsIndented = inputs.labelsIndented;
    return content;
}

bool ReportContent::envelopeShownFor(const ReportInputs& inputs)
{
    // Without attention messages the envelope is always shown, whatever the superheat and
    // subcooling.
    if (!inputs.hasAttentionMessages)
        return true;
    const double perKelvin = inputs.measureUnit == 1 ? FahrenheitPerKelvin : 1.0;
    // In mode 1 the superheat field holds an absolute suction temperature, so subtracting ted
    // gives the difference. Example in English: sh 50, ted 32 gives 18, divided by 1.8 gives 10 K,
    // which matches the reference.
    const double superheat = inputs.superheatMode == 1 ? inputs.sh.value - inputs.ted.value : inputs.sh.value;
    const double superheatK = superheat / perKelvin;
    const double subcoolingK = inputs.sc.value / perKelvin;
    // The tolerance absorbs rounding from the unit conversions; both values must match their
    // reference to keep the envelope.
    return std::abs(superheatK - ReferenceSuperheatK) <= ReferenceTolerance
           && std::abs(subcoolingK - ReferenceSubcoolingK) <= ReferenceTolerance;
}
