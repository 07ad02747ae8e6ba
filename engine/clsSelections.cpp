/*
 * Runs one compressor selection. Selection empties the list, queries the catalogue and loads one
 * compressor per row through loadCompressor. When any were loaded, CalculateSelection then
 * calculates them in list order. A compressor whose loading throws stays listed with its fault,
 * and its address in loadFailures_ makes the calculation skip it. The message loop turns at every
 * row and every compressor. AbortSelection is checked at those points, and an abort empties the
 * list through CancelSelection.
 */
#include "engine/clsSelections.h"

#include "core/ModuleApplication.h"
#include "core/Numbers.h"
#include "engine/CompressorCalculation.h"
#include "engine/EconomizerCycle.h"
#include "engine/SelectionPercent.h"
#include "engine/SelectionQuery.h"
#include "engine/StepRunner.h"
#include "engine/formTimeout.h"
#include "model/CatalogueError.h"
#include "model/InputError.h"
#include "model/SHARED.h"
#include "model/clsProjectConditions.h"

#include <QCoreApplication>

#include <exception>

namespace {

QString faultText(const std::exception& failure)
{
    return QString::fromStdString(failure.what());
}

} // namespace

// The list exists from the start, so Count and add work before any run; the economizer cycle stays
// evaluateEconomizerCycle until setEcoCycle replaces it.
clsSelections::clsSelections(QObject* parent)
    : QObject(parent), list_(std::make_shared<CompressorList>()), ecoCycle_(evaluateEconomizerCycle)
{
}

clsSelections::~clsSelections() = default;

clsProjectConditions& clsSelections::ProjectConditions()
{
    if (!projectConditions_)
        projectConditions_ = std::make_shared<clsProjectConditions>();
    return *projectConditions_;
}

void clsSelections::setProjectConditions(std::shared_ptr<clsProjectConditions> conditions)
{
    projectConditions_ = std::move(conditions);
}

void clsSelections::add(std::shared_ptr<clsCompressor> ocompressor)
{
    // The key is read first because the move leaves ocompressor empty.
    const QString key = ocompressor->Key();
    list_->add(std::move(ocompressor), key);
}

void clsSelections::Clear()
{
    // A new list rather than emptying the old one: CalculateSelection holds its own pointer to the
    // old list, so its compressors stay alive until that loop ends.
    list_ = std::make_shared<CompressorList>();
    // The set holds addresses of the old list's compressors; once those are freed, a new
    // compressor could reuse an address and be skipped.
    loadFailures_.clear();
}

void clsSelections::stopselection()
{
    QCoreApplication::processEvents();
}

void clsSelections::Selection(std::shared_ptr<clsProjectConditions> oProjectConditions, const QString& Serie,
                              const QString& Models, const QString& Refrigerant, std::uint8_t Market)
{
    isAborted_ = false;
    Clear();
    // The refrigerant is always replaced, but an empty series or models text keeps the previous
    // value; the query below is built from the arguments as passed.
    refrigerants_ = Refrigerant.trimmed();
    if (!Serie.trimmed().isEmpty())
        series_ = Serie.trimmed();
    if (!Models.trimmed().isEmpty())
        models_ = Models.trimmed();
    if (oProjectConditions)
        projectConditions_ = std::move(oProjectConditions);
    const clsProjectConditions& conditions = ProjectConditions();
    clsDatabase& database = oDatabase();

    // Compared with Serie untrimmed, so only an exact match of one of these three names counts as
    // inverter.
    const bool inverter = Serie == QStringLiteral("PQM-GD") || Serie == QStringLiteral("PQM-GB")
        || Serie == QStringLiteral("PQM-GC");
    const SelectionQuery query = BuildSelectionSQL(Serie, Models, Refrigerant, inverter, Market);
    const bool economizer = conditions.EcoCalculateMode() != 0;

    Recordset rows = database.Execute(query.text, query.values);
    for (; !rows.isEOF(); rows.MoveNext()) {
        // A turn of the message loop before each row lets an abort request be seen; cancelling
        // drops the compressors loaded so far.
        QCoreApplication::processEvents();
        if (AbortSelection()) {
            CancelSelection();
            return;
        }
        std::shared_ptr<clsCompressor> compressor
            = loadCompressor(database, conditions, rows.value(QStringLiteral("fRefrigerantID")).toString(),
                             rows.value(QStringLiteral("fSerieID")).toString(),
                             rows.value(QStringLiteral("fSequence")).toString(),
                             rows.value(QStringLiteral("fModelID")).toString(), economizer);
        add(std::move(compressor));
    }
    if (Count() > 0)
        CalculateSelection();
}

std::shared_ptr<clsCompressor> clsSelections::loadCompressor(clsDatabase& database,
                                                             const clsProjectConditions& conditions,
                                                             const QString& refrigerant, const QString& serie,
                                                             const QString& sequence, const QString& model,
                                                             bool economizer)
{
    // Created before the try so the catch can still give it an identity and an error.
    auto compressor = std::make_shared<clsCompressor>();
    // step tracks the stage reached: a failure that is neither an input nor a catalogue error
    // while setting the voltage is reported as "supply voltage".
    QString step = QStringLiteral("capacity step");
    try {
        const std::uint8_t load = toByte(conditions.StepCapacity());
        step = QStringLiteral("catalogue data");
        compressor->GetCompressorFromDb(database, conditions, refrigerant, serie, model, conditions.MotorHz(),
                                        conditions.MotorRPM(), conditions.MotorSize(), economizer, load);
        step = QStringLiteral("supply voltage");
        compressor->Motor().setVoltage(toInt32(conditions.MotorVoltage()));
    } catch (const std::exception& failure) {
        // The user sees every other compressor calculated and this one with the fault, under
        // a whole key: the results list sorts it among the others by that key.
        if (compressor->Refrigerant().isEmpty())
            compressor->setRefrigerant(refrigerant);
        if (compressor->Serie().isEmpty())
            compressor->setSerie(serie);
        if (compressor->Sequence().isEmpty())
            compressor->setSequence(sequence);
        if (compressor->Model().isEmpty())
            compressor->setModel(model);
        // A fault in the user's input names that input rather than the loading step; faulty
        // catalogue data tell their compressor and place in a sentence of their own.
        const auto* input = dynamic_cast<const InputError*>(&failure);
        const bool catalogue = dynamic_cast<const CatalogueError*>(&failure) != nullptr;
        StepRunner(compressor->Messages().Error())
            .reportFault(input ? input->input() : catalogue ? QString() : step, faultText(failure));
        // Still returned and listed, but recorded so CalculateSelection skips its calculation.
        loadFailures_.insert(compressor.get());
    }
    return compressor;
}

void clsSelections::CalculateSelection()
{
    // Held for the whole loop: a window event during a yield cannot free a compressor
    // under its calculation.
    const std::shared_ptr<CompressorList> list = list_;
    const int n = list->count();
    for (int i = 1; i <= n; ++i) {
        if (AbortSelection()) {
            CancelSelection();
            return;
        }
        const std::shared_ptr<clsCompressor> compressor = list->shared(i);
        if (!loadFailures_.contains(compressor.get())) {
            std::shared_ptr<clsRefprop> refprop;
            try {
                // A refrigerant that cannot be loaded is reported on this compressor alone and its
                // calculation is skipped; the loop goes on.
                refprop = GetRefprop(compressor->Refrigerant());
            } catch (const std::exception& failure) {
                StepRunner(compressor->Messages().Error())
                    .reportFault(QStringLiteral("refrigerant ") + compressor->Refrigerant(), faultText(failure));
            }
            if (refprop)
                CalculateCompressor(*compressor, *refprop, ProjectConditions());
        }
        // Sent for skipped compressors too, so the last one reports position n.
        emit SelectionPercent(selectionPercent(i, n), i);
    }
    // An abort pressed while the last compressor was calculated counts like any other.
    if (AbortSelection())
        CancelSelection();
}

void clsSelections::CalculateCompressor(clsCompressor& compressor, clsRefprop& refprop,
                                        const clsProjectConditions& conditions)
{
    // The previous compressor's timer is destroyed first, taking its connection with it, so only
    // the current one can reach Timeout_Timeout.
    Timeout.reset();
    // An abort request is cleared at the start of each compressor; the loop's next check sees only
    // one made during this calculation.
    setAbortSelection(false);
    Timeout = std::make_unique<formTimeout>();
    connect(Timeout.get(), &formTimeout::Timeout, this, &clsSelections::Timeout_Timeout);

    // The economizer step of the calculation is routed back through CalculateEconomizer.
    CompressorCalculation calculation(compressor, refprop, conditions, *Timeout,
                                      [this](clsCompressor& ccps, clsRefprop& oRefprop) {
                                          CalculateEconomizer(ccps, oRefprop);
                                      });
    try {
        calculation.run();
    } catch (const std::exception& failure) {
        // Reported under "calculation" and not rethrown, so the next compressor is still
        // calculated.
        StepRunner(compressor.Messages().Error()).reportFault(QStringLiteral("calculation"), faultText(failure));
    }
}

void clsSelections::CancelSelection()
{
    // The cleared flag lets the next run start; isAborted_ tells the caller this run ended early.
    Clear();
    setAbortSelection(false);
    isAborted_ = true;
}

void clsSelections::Timeout_Timeout()
{
    QCoreApplication::processEvents();
}
