/*
 * Runs a compressor selection when the calculate command fires, and shows what it found.
 * lnkCalculate_Click refuses the run if any input is refused (refuseInputs), then switches the
 * window to its progress frame. It builds a fresh clsSelections whose SelectionPercent signal
 * drives the progress bar, and passes it the SI project conditions plus the series, model and
 * refrigerant keys. Whether the engine returns or throws, endRun unloads the progress window,
 * clears running_ and either shows the results or turns the result commands off. fillResults
 * copies each found compressor into lvSupport before the list is populated.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Splitter.h"
#include "controls/ValidationGuard.h"
#include "core/FaultMessage.h"
#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "core/Twips.h"
#include "core/clsApplication.h"
#include "engine/clsSelections.h"
#include "model/clsProjectConditions.h"
#include "shell/MainWindowServices.h"
#include "shell/ProgramActivation.h"
#include "shell/frmpG.h"
#include "windows/common/inputs/InputConversion.h"
#include "windows/common/inputs/KeyNumber.h"
#include "windows/common/inputs/SeriesMarket.h"
#include "windows/common/inputs/ValueRange.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

// Width, in twips, that showResults passes to sizeNameColumn each time results are shown.
constexpr double NameColumnTwips = 1800;

// A list field that is not found gives an empty key instead of a null dereference.
QString keyOf(const AdvanceText* list)
{
    return list ? list->Key() : QString();
}

} // namespace

void SelectionWindowBase::lnkCalculate_Click()
{
    frmpG& progress = services_.progressWindow();
    // A selection is running: the engine yields, and F5 or a click can arrive meanwhile.
    if (progress.isLoaded())
        return;
    // The focused field is checked as if the focus left it; what it or any other input
    // refuses keeps the run from starting, before anything changes.
    if (!ValidationGuard::focusedControlAccepts(*this) || refuseInputs())
        return;
    // Captured before the progress window loads, so that endRun can give focus back and decide
    // whether to reactivate the window.
    const QPointer<QWidget> focusBefore = focusedWidget();
    const bool windowWasActive = window()->isActiveWindow();
    // running_ returns to its earlier value on every exit, including the return in the catch
    // block; endRun also clears it before giving the keyboard back.
    const QScopedValueRollback<bool> running(running_, true);
    prepareCalculation();
    services_.enableToolbarButton(QStringLiteral("export"), false);
    // Each run gets a new engine object, so the previous run's results and connection are dropped
    // with the old one.
    Selection = std::make_unique<clsSelections>();
    connect(Selection.get(), &clsSelections::SelectionPercent, this, &SelectionWindowBase::Selection_SelectionPercent);
    lvSupport.clear();
    splitter1_->setChild2(QStringLiteral("frame2"));
    frame2_->show();
    splitter2_->hide();
    gestioneSH(true);
    setAbortSelection(false);
    progress.Load();
    progress.pg()->setRange(0, 100);
    progress.pg()->setValue(0);
    progress.Label1()->setText(oApplication().DictionaryRead(QStringLiteral("frmpg.label1.caption")));
    buttonCoolFrame1_->update();
    // Lets the progress window paint before the engine starts working.
    QCoreApplication::processEvents();

    // The calculation uses the subcooling's absolute value, so the field shows what is actually
    // used.
    setValue(QStringLiteral("txtSC"), std::abs(value(QStringLiteral("txtSC"))));
    keepCalculatedConditions();
    // The series list's key, together with policy_.vjMarkets, gives both the series and the market
    // passed to the engine.
    const SeriesMarket series = seriesAndMarket(keyOf(field(QStringLiteral("lstSeries"))), policy_.vjMarkets);
    try {
        Selection->Selection(projectConditions(), series.series, keyOf(field(QStringLiteral("lstModels"))),
                             keyOf(field(QStringLiteral("lstRefrigerants"))), series.market);
        fillResults();
    } catch (const std::exception& failure) {
        // The window stays usable: no results, the commands off, the fault told once.
        Selection->Clear();
        lvSupport.clear();
        lvCps_->clear();
        endRun(focusBefore, windowWasActive);
        // Told after endRun, so the message appears once the progress window has been unloaded.
        tellFault(failure);
        buttonCoolFrame1_->update();
        return;
    }
    endRun(focusBefore, windowWasActive);
    // A run the user aborted stays silent even when it found nothing.
    if (Selection->Count() == 0 && !Selection->isAborted())
        MsgBox(oApplication().DictionaryRead(QStringLiteral("messages.message22")), MessageIcon::Information);
    buttonCoolFrame1_->update();
}

// Shared by the success path and the failure path, so both leave the window in the same state.
void SelectionWindowBase::endRun(QWidget* focusBefore, bool windowWasActive)
{
    // Asked while the progress window still stands: hidden, it may leave nobody active.
    const bool reactivate = ProgramActivation::reactivatesAfterRun(windowWasActive, ProgramActivation::holder(*this));
    // Unloaded before the results are shown, so the result view and focus handling do not compete
    // with the progress window.
    services_.progressWindow().Unload();
    if (Selection->Count() > 0)
        showResults();
    else
        disableResultCommands();
    running_ = false;
    giveKeyboardBack(focusBefore, reactivate);
}

// Each row is keyed by the compressor key and holds three texts. For example, serie A, model 10
// and refrigerant R134a give "A-10-R134a", "R134a" and "A-10".
void SelectionWindowBase::fillResults()
{
    if (Selection->Count() > 0) {
        lvSupport.clear();
        // Walks the engine's cursor from the first compressor until EOC.
        for (Selection->MoveFirst(); !Selection->EOC(); Selection->MoveNext()) {
            const clsCompressor* compressor = Selection->Item();
            const QString seriesModel = compressor->Serie() + '-' + compressor->Model();
            lvSupport.push_back({compressor->Key(),
                                 {seriesModel + '-' + compressor->Refrigerant(), compressor->Refrigerant(), seriesModel}});
        }
    }
    // Runs even when nothing was found, grouped by the current group-by choice.
    populateLVCPS(keyNumber(services_.groupByKey()));
}

// Returns true when the run must not start, after showing a single critical message for the first
// refusal found.
bool SelectionWindowBase::refuseInputs()
{
    // The subcooling check runs only when no other input is refused.
    std::optional<QString> refusal = inputRefusal();
    // Every compressor's calculation would fail on the subcooled liquid's state (a unit switch
    // converts a subcooling whatever it is).
    if (!refusal)
        refusal = subcoolingRefusal();
    if (refusal)
        MsgBox(*refusal, MessageIcon::Critical);
    return refusal.has_value();
}

// Checks run in a fixed order: held condition faults first, then each numeric field's text and
// range, then the conversion to SI. The first refusal is returned.
std::optional<QString> SelectionWindowBase::inputRefusal()
{
    // Re-evaluates any held fault whose field now holds a different number, so that a corrected
    // entry is not refused.
    followHeldValues();
    // The evaporating side of R407C follows the condensing pressure: a condensing fault comes first.
    for (const std::optional<ConditionFault>* fault : {&condensingFault_, &evaporatingFault_}) {
        if (*fault)
            return conditionRefusal(**fault);
    }
    for (const AdvanceText* input : inputs_) {
        // Only inputs of text type 1 are checked as numbers.
        if (input->TextType() != 1)
            continue;
        const std::optional<double> number = input->numberValue();
        if (!number || !std::isfinite(*number))
            return RefusalText::notANumber(shownValue(input->Name()));
        // Reversed limits are swapped: a minimum of 50 with a maximum of -20 gives the range
        // -20..50. A range of 0..0 means there are no limits, and mean temperatures are exempt
        // from the check.
        const ValueRange range{std::min(input->TextMin(), input->TextMax()), std::max(input->TextMin(), input->TextMax())};
        if ((range.minimum != 0 || range.maximum != 0) && !range.contains(*number) && !isMeanTemperature(input->Name()))
            return RefusalText::outsideRange(shownValue(input->Name()), range.minimum, range.maximum);
    }
    // An English window hands the engine SI values: one the conversion cannot hold is refused here.
    for (const ConvertedValue& entry : InputConversion::convert(typedValues(), measureUnit_, 0, optionNumber(QStringLiteral("cmbSh")),
                                                                optionNumber(QStringLiteral("cmbEco")))) {
        // A value that converts to infinity or NaN is refused and named by its field.
        if (!std::isfinite(entry.value))
            return RefusalText::notConvertible(shownValue(entry.field), 0);
    }
    return std::nullopt;
}

// Builds the engine's conditions in SI units. The superheat and economizer modes are both passed
// to the conversion and stored on the conditions.
std::shared_ptr<clsProjectConditions> SelectionWindowBase::projectConditions()
{
    const int superheatMode = optionNumber(QStringLiteral("cmbSh"));
    const int economizerMode = optionNumber(QStringLiteral("cmbEco"));
    const InputValues si = InputConversion::toSiConditions(typedValues(), measureUnit_, superheatMode, economizerMode);

    auto conditions = std::make_shared<clsProjectConditions>();
    conditions->setTEvaporatingDew(si.evaporatingDew);
    conditions->setTCondensationDew(si.condensingDew);
    conditions->setSuperHeatType(superheatMode);
    conditions->setSuperHeat(si.superheat);
    conditions->setSubCooling(si.subcooling);
    conditions->setEcoCalculateMode(economizerMode);
    conditions->setEco(si.economizer);
    conditions->setOilCoolingCalculateMode(optionNumber(QStringLiteral("cmbOilCooling")));
    conditions->setOilCooling(si.oilCooling);
    // Machine-specific conditions are filled in last, on the same object.
    fillMachineConditions(*conditions);
    return conditions;
}

// Swaps the progress frame for the result splitter, then turns on the arrow, export and group-by
// commands.
void SelectionWindowBase::showResults()
{
    sizeNameColumn(NameColumnTwips);
    splitter1_->setChild2(QStringLiteral("splitter2"));
    frame2_->hide();
    splitter2_->show();
    // Called directly, so the current tab's content is set up as if the tab had been clicked.
    TabStrip_Click();
    for (const char* key : {"frecciaup", "frecciadown", "export"})
        services_.enableToolbarButton(QString::fromLatin1(key), true);
    services_.enableGroupBy(true);
    selectDetailTab(QStringLiteral("messages"));
}

// Used when a run ends without results, so the commands cannot act on an empty list.
void SelectionWindowBase::disableResultCommands()
{
    for (const char* key : {"frecciaup", "frecciadown", "export"})
        services_.enableToolbarButton(QString::fromLatin1(key), false);
    services_.enableGroupBy(false);
    showRowCommands();
}

// The percent is set on the progress bar, whose range is 0..100. Processing events here keeps the
// window responsive during the run, which is why lnkCalculate_Click guards against re-entry. The
// second argument is ignored.
void SelectionWindowBase::Selection_SelectionPercent(std::int32_t vPercent, int)
{
    services_.progressWindow().pg()->setValue(vPercent);
    QCoreApplication::processEvents();
}
