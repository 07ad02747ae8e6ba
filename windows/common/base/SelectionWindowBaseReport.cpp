/*
 * Builds the report for the compressor selected in the results list and previews or prints it.
 * keepCalculatedConditions snapshots the shown conditions, the machine lines and the chosen list
 * keys at calculation time. fillReportedConditions later formats that snapshot in the window's
 * current unit, field formats, captions and language, so the report shows the run rather than
 * later edits. reportContent adds the compressor's data, the result columns, the technical sheet
 * and an envelope image drawn on a hidden canvas, then hands everything to ReportContent::build.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/TwipsGeometry.h"
#include "controls/ctlGraph.h"
#include "core/KeyTextList.h"
#include "core/ModuleApplication.h"
#include "core/Numbers.h"
#include "engine/clsSelections.h"
#include "forms/FormParameters.h"
#include "model/clsCompressor.h"
#include "windows/common/inputs/UnitCaptionTable.h"
#include "windows/common/report/CalculatedConditions.h"
#include "windows/common/report/Report.h"
#include "windows/common/report/ReportContent.h"
#include "windows/common/report/ReportPrinter.h"
#include "windows/common/report/ReportRenderer.h"
#include "windows/common/results/EnvelopeGraphDesign.h"
#include "windows/common/results/PresentationTexts.h"
#include "windows/common/results/ResultsListRoles.h"

#include <QTreeWidget>

namespace {

// The lists whose choices the report names: superheat mode, motor size, capacity step.
const QString ReportedLists[] = {QStringLiteral("cmbSh"), QStringLiteral("cmbMotorSize"), QStringLiteral("cmbStepCapacity")};

// The report's envelope picture, twips.
constexpr double EnvelopeWidth = 6135;
constexpr double EnvelopeHeight = 4380;

// A plain function wrapping the application's dictionary, so it can be stored as the report's
// translator.
QString dictionaryText(const QString& key)
{
    return oApplication().DictionaryRead(key);
}

} // namespace

// Adds no lines at this level.
void SelectionWindowBase::appendMachineReportLines(ReportLines&) {}

void SelectionWindowBase::PrintReport(bool printpreview)
{
    const std::optional<ReportContent> content = reportContent();
    // With no selected row or no compressor behind it, nothing is shown or printed.
    if (!content)
        return;
    if (printpreview)
        Report::preview(*content, this, window());
    else
        printReport(*content, this);
}

void SelectionWindowBase::keepCalculatedConditions()
{
    const AdvanceText* meanField = field(QStringLiteral("txtTEM"));
    // Whether the mean fields showed at the run is read from the evaporating mean field alone.
    calculatedConditions_ = CalculatedConditions::fromShown(
        {typedValues(), value(QStringLiteral("txtPE")), value(QStringLiteral("txtPC"))}, measureUnit_,
        optionNumber(QStringLiteral("cmbSh")), optionNumber(QStringLiteral("cmbEco")), meanField && meanField->Visible());

    // Cleared first, so lines from an earlier run are not carried over.
    calculatedMachineLines_ = ReportLines();
    appendMachineReportLines(calculatedMachineLines_);
    // The superheat mode always; the motor size and the capacity step only when the run was offered them.
    calculatedListKeys_.clear();
    for (const QString& name : ReportedLists) {
        const AdvanceText* list = field(name);
        if (list && (name == ReportedLists[0] || list->Enabled()))
            calculatedListKeys_.insert(name, list->Key());
    }
}

void SelectionWindowBase::fillReportedConditions(ReportInputs& in) const
{
    const CalculatedConditions& calculated = calculatedConditions_;
    // Converted to the unit shown now, so a unit change after the run shows in the report.
    const ReportConditionValues shown = calculated.inUnits(measureUnit_);
    // Each value with its field's format and the unit caption the window gives that field now;
    // the superheat's follows the mode of the run, as its field's follows the mode list.
    const auto reportedAs = [this](const QString& name, double number, const QString& captionName, const QString& key) {
        const AdvanceText* input = field(name);
        // A missing field falls back to the plain number text. A caption the table lacks becomes
        // empty.
        return ReportField{input ? input->formattedText(number) : convertedNumberText(number), number,
                           UnitCaptionTable::captionFor(UnitCaptions, captionName, key).value_or(QString())};
    };
    const auto reported = [&reportedAs](const QString& name, double number) {
        return reportedAs(name, number, name, QString());
    };
    in.measureUnit = measureUnit_;
    in.meanFieldsShown = calculated.meanFieldsShown;
    in.ted = reported(QStringLiteral("txtTED"), shown.inputs.evaporatingDew);
    in.tem = reported(QStringLiteral("txtTEM"), shown.inputs.evaporatingMean);
    in.pe = reported(QStringLiteral("txtPE"), shown.evaporatingPressure);
    in.tcd = reported(QStringLiteral("txtTCD"), shown.inputs.condensingDew);
    in.tcm = reported(QStringLiteral("txtTCM"), shown.inputs.condensingMean);
    in.pc = reported(QStringLiteral("txtPC"), shown.condensingPressure);
    // The superheat caption follows the mode key kept at the run, not the mode list's current key.
    in.sh = reportedAs(QStringLiteral("txtSH"), shown.inputs.superheat, ReportedLists[0],
                       calculatedListKeys_.value(ReportedLists[0]));
    in.sc = reported(QStringLiteral("txtSC"), shown.inputs.subcooling);
    in.superheatMode = calculated.superheatMode;

    // The calculated choices in the language the window shows now.
    const auto chosenText = [this](const QString& name) -> std::optional<QString> {
        const AdvanceText* list = field(name);
        // A list not kept at the run, because it was disabled, gives no text.
        if (!list || !calculatedListKeys_.contains(name))
            return std::nullopt;
        // The kept key is looked up in the list's current entries, hence in the language shown
        // now.
        return GetKeyValue(calculatedListKeys_.value(name), list->Tag1());
    };
    in.superheatModeText = chosenText(ReportedLists[0]).value_or(QString());
    in.motorSizeText = chosenText(ReportedLists[1]);
    in.stepCapacityText = chosenText(ReportedLists[2]);
    // The init-capture copies the lines, so the callback is independent of later runs.
    in.machineLines = [machineLines = calculatedMachineLines_](ReportLines& lines) {
        for (const ReportLine& line : machineLines.lines())
            lines.add(line.label, line.value, line.tag);
    };
}

std::optional<ReportContent> SelectionWindowBase::reportContent()
{
    const QTreeWidgetItem* row = selectedRow();
    const std::shared_ptr<clsCompressor> compressor =
        row && Selection ? Selection->sharedItem(row->data(0, ResultsListRole::Key).toString()) : nullptr;
    if (!compressor)
        return std::nullopt;

    ReportInputs in;
    fillReportedConditions(in);
    in.serie = compressor->Serie();
    in.model = compressor->Model();
    in.refrigerant = compressor->Refrigerant();
    in.hasAttentionMessages = compressor->Messages().Attention().Count() > 0;
    in.photoPath = PresentationTexts::PhotoPath(*compressor);
    in.envelope = reportEnvelope(compressor, in);

    const QTreeWidgetItem* header = lvCps_->headerItem();
    // Column 0 is skipped. Each result pairs the header's key and text with the row's text in that
    // column.
    for (int column = 1; column < lvCps_->columnCount(); ++column)
        in.results.push_back({header->data(column, ResultsListRole::Key).toString(), header->text(column), row->text(column)});
    in.resultColumns = &ResultColumns;

    // The catalogue's rows for the model write its technical data into the sheet's tag;
    // without such rows the tag keeps what it held.
    ApplyFormParameters(QStringLiteral("catalog"), in.serie + '-' + in.model, CatalogKey, *this);
    if (const QWidget* sheet = findChild<QWidget*>(QStringLiteral("picTecnic")))
        in.technicalData = sheet->property("Tag").toString();
    const bool replaceVI = policy_.replaceVI;
    // The shared pointer keeps the compressor alive for as long as the callback is held.
    in.motorDescription = [compressor, replaceVI](const QString& text) {
        return PresentationTexts::MotorDescription(text, *compressor, replaceVI);
    };
    in.translate = dictionaryText;
    in.printedAt = QDateTime::currentDateTime();
    in.language = QLocale(oApplication().User().language());
    in.labelsIndented = policy_.reportLabelsIndented;
    return ReportContent::build(in);
}

QImage SelectionWindowBase::reportEnvelope(const std::shared_ptr<clsCompressor>& compressor, const ReportInputs& conditions)
{
    // A canvas the user never sees, holding the graph that draws the report's envelope at
    // the size of its picture and with the printer's finer pixels.
    if (!picreport_) {
        picreport_ = new QWidget(this);
        picreport_->setObjectName(QStringLiteral("picreport"));
        picreport_->hide();
        limitreport_ = newEnvelopeGraph(QStringLiteral("limitreport"), picreport_);
        // The ratio gives the picture the printer's pixel density rather than the screen's.
        limitreport_->setPictureDevicePixelRatio(ReportRenderer::PicturePixelsPerTwip * TwipsPerPixel);
    }
    const QSize size(pixelsOfTwips(EnvelopeWidth), pixelsOfTwips(EnvelopeHeight));
    picreport_->resize(size);
    limitreport_->setGeometry(QRect(QPoint(0, 0), size));
    // Cleared so the previous compressor's envelope is not drawn over.
    limitreport_->Clear();
    clsPoint point;
    // The point is read back from the report's own dew texts; a text that does not parse counts as
    // 0.
    point.setX(textToNumber(conditions.ted.text).value_or(0.0));
    point.setY(textToNumber(conditions.tcd.text).value_or(0.0));
    // The unit caption is trimmed before being drawn in the graph.
    drawEnvelope(*limitreport_, compressor, point, conditions.measureUnit, conditions.ted.unit.trimmed());
    return limitreport_->PictureImage();
}
