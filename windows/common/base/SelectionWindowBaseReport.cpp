#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/TwipsGeometry.h"
#include "controls/ctlGraph.h"
#include "core/KeyTextList.h"
#include "core/ModuleApplication.h"
#include "engine/clsSelections.h"
#include "forms/FormParameters.h"
#include "model/clsCompressor.h"
#include "windows/common/inputs/KeyNumber.h"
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

QString dictionaryText(const QString& key)
{
    return oApplication().DictionaryRead(key);
}

} // namespace

void SelectionWindowBase::appendMachineReportLines(ReportLines&) {}

void SelectionWindowBase::PrintReport(bool printpreview)
{
    const std::optional<ReportContent> content = reportContent();
    if (!content)
        return;
    if (printpreview)
        Report::preview(*content, this, window());
    else
        printReport(*content, this);
}

void SelectionWindowBase::keepCalculatedConditions()
{
    ReportInputs& in = calculatedConditions_;
    const auto fieldOf = [this](const char* name) {
        const AdvanceText* input = field(QString::fromLatin1(name));
        return input ? ReportField{input->TextText(), value(QString::fromLatin1(name)), input->UnitCaptionText()}
                     : ReportField{};
    };
    in.measureUnit = measureUnit_;
    const AdvanceText* meanField = field(QStringLiteral("txtTEM"));
    in.meanFieldsShown = meanField && meanField->Visible();
    in.ted = fieldOf("txtTED");
    in.tem = fieldOf("txtTEM");
    in.pe = fieldOf("txtPE");
    in.tcd = fieldOf("txtTCD");
    in.tcm = fieldOf("txtTCM");
    in.pc = fieldOf("txtPC");
    in.sh = fieldOf("txtSH");
    in.sc = fieldOf("txtSC");
    if (const AdvanceText* superheat = field(QStringLiteral("cmbSh")))
        in.superheatMode = keyNumber(superheat->Key());
    const auto enabledText = [this](const char* name) -> std::optional<QString> {
        const AdvanceText* list = field(QString::fromLatin1(name));
        return list && list->Enabled() ? std::optional<QString>(list->TextText()) : std::nullopt;
    };
    in.motorSizeText = enabledText("cmbMotorSize");
    in.stepCapacityText = enabledText("cmbStepCapacity");

    calculatedMachineLines_ = ReportLines();
    appendMachineReportLines(calculatedMachineLines_);
    calculatedListKeys_.clear();
    for (const QString& name : ReportedLists) {
        if (const AdvanceText* list = field(name))
            calculatedListKeys_.insert(name, list->Key());
    }
}

std::optional<ReportContent> SelectionWindowBase::reportContent()
{
    const QTreeWidgetItem* row = selectedRow();
    const std::shared_ptr<clsCompressor> compressor =
        row && Selection ? Selection->sharedItem(row->data(0, ResultsListRole::Key).toString()) : nullptr;
    if (!compressor)
        return std::nullopt;

    ReportInputs in = calculatedConditions_;
    // The calculated choices in the language the window shows now.
    const auto chosenText = [this](const QString& name) {
        const AdvanceText* list = field(name);
        return list ? GetKeyValue(calculatedListKeys_.value(name), list->Tag1()) : QString();
    };
    in.superheatModeText = chosenText(ReportedLists[0]);
    if (in.motorSizeText)
        in.motorSizeText = chosenText(ReportedLists[1]);
    if (in.stepCapacityText)
        in.stepCapacityText = chosenText(ReportedLists[2]);
    in.serie = compressor->Serie();
    in.model = compressor->Model();
    in.refrigerant = compressor->Refrigerant();
    in.hasAttentionMessages = compressor->Messages().Attention().Count() > 0;
    in.photoPath = PresentationTexts::PhotoPath(*compressor);
    in.envelope = reportEnvelope(compressor, in);

    const QTreeWidgetItem* header = lvCps_->headerItem();
    for (int column = 1; column < lvCps_->columnCount(); ++column)
        in.results.push_back({header->data(column, ResultsListRole::Key).toString(), header->text(column), row->text(column)});
    in.resultColumns = &ResultColumns;

    // The catalogue's rows for the model write its technical data into the sheet's tag;
    // without such rows the tag keeps what it held.
    ApplyFormParameters(QStringLiteral("catalog"), in.serie + '-' + in.model, CatalogKey, *this);
    if (const QWidget* sheet = findChild<QWidget*>(QStringLiteral("picTecnic")))
        in.technicalData = sheet->property("Tag").toString();
    const bool replaceVI = policy_.replaceVI;
    in.motorDescription = [compressor, replaceVI](const QString& text) {
        return PresentationTexts::MotorDescription(text, *compressor, replaceVI);
    };
    in.machineLines = [machineLines = calculatedMachineLines_](ReportLines& lines) {
        for (const ReportLine& line : machineLines.lines())
            lines.add(line.label, line.value, line.tag);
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
        limitreport_->setPictureDevicePixelRatio(ReportRenderer::PicturePixelsPerTwip * TwipsPerPixel);
    }
    const QSize size(pixelsOfTwips(EnvelopeWidth), pixelsOfTwips(EnvelopeHeight));
    picreport_->resize(size);
    limitreport_->setGeometry(QRect(QPoint(0, 0), size));
    limitreport_->Clear();
    clsPoint point;
    point.setX(textToNumber(conditions.ted.text).value_or(0.0));
    point.setY(textToNumber(conditions.tcd.text).value_or(0.0));
    drawEnvelope(*limitreport_, compressor, point, conditions.measureUnit, conditions.ted.unit.trimmed());
    return limitreport_->PictureImage();
}
