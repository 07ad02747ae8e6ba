// Whole selection runs over the program's sample catalogue, database reads included.
#include "bench/engine/PropertyCallCount.h"
#include "bench/support/ProgramCatalogue.h"
#include "core/ModuleApplication.h"
#include "engine/EconomizerCycle.h"
#include "engine/clsSelections.h"
#include "model/SHARED.h"
#include "model/clsMessages.h"
#include "model/clsProjectConditions.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace {

QStringList seriesOf(const QString& refrigerant)
{
    QStringList series;
    Recordset rows = oDatabase().Execute(
        QStringLiteral("Select distinct fSerieID from tCompressors where fRefrigerantID=? order by fSerieID"),
        {refrigerant});
    for (; !rows.isEOF(); rows.MoveNext())
        series << rows.value(QStringLiteral("fSerieID")).toString();
    return series;
}

std::shared_ptr<clsProjectConditions> conditions(int ecoMode, double eco)
{
    auto c = std::make_shared<clsProjectConditions>();
    c->setTEvaporatingDew(-5);
    c->setTCondensationDew(45);
    c->setSuperHeat(10);
    c->setSubCooling(5);
    c->setStepCapacity(100);
    c->setMotorSize(-1);
    c->setMotorVoltage(400);
    c->setMotorHz(50);
    c->setMotorRPM(1450);
    c->setOilCooling(70);
    c->setOilCoolingCalculateMode(1);
    c->setInverterFrequency(50);
    c->setEcoCalculateMode(ecoMode);
    c->setEco(eco);
    return c;
}

// Runs every series of R134A (or only those given); counts the compressors calculated.
void runSelections(benchmark::State& state, int ecoMode, double eco, const QStringList& onlySeries = {})
{
    connectProgramCatalogue();
    const QStringList series = onlySeries.isEmpty() ? seriesOf(QStringLiteral("R134A")) : onlySeries;
    const auto c = conditions(ecoMode, eco);
    GetRefprop(QStringLiteral("R134A"));
    double compressors = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        compressors = 0;
        const std::int64_t before = propertyCallCount();
        for (const QString& serie : series) {
            clsSelections selections;
            selections.Selection(c, serie, QStringLiteral("*"), QStringLiteral("R134A"));
            compressors += selections.Count();
        }
        calls = propertyCallCount() - before;
    }
    state.counters["compressors"] = compressors;
    state.counters["property_calls_per_compressor"] = static_cast<double>(calls) / compressors;
    state.counters["time_per_compressor"]
        = benchmark::Counter(compressors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EveryR134ACompressorWithoutEconomizer(benchmark::State& state)
{
    runSelections(state, 0, 0);
}
BENCHMARK(EveryR134ACompressorWithoutEconomizer)->Unit(benchmark::kMillisecond);

// The series whose models have an economizer port.
const QStringList economizerSeries{QStringLiteral("KVT-YA"), QStringLiteral("PQM-B"), QStringLiteral("PQM-GC")};

void EconomizerModelsGivenApproach(benchmark::State& state)
{
    runSelections(state, 1, 5, economizerSeries);
}
BENCHMARK(EconomizerModelsGivenApproach)->Unit(benchmark::kMillisecond);

// Each economizer model with a capacity target a third of the way from Q0 to the
// largest capacity the economizer can give.
void EconomizerModelsGivenCapacity(benchmark::State& state)
{
    connectProgramCatalogue();
    struct Target
    {
        QString serie, model;
        double eco;
    };
    std::vector<Target> targets;
    for (const QString& serie : economizerSeries) {
        clsSelections plain;
        plain.Selection(conditions(0, 0), serie, QStringLiteral("*"), QStringLiteral("R134A"));
        for (const clsCompressor* compressor : plain) {
            const clsVariables& v = compressor->Variables();
            auto number = [&](const char* symbol) { return v.Item(symbol)->value().toDouble(); };
            const double q0 = number("Q0");
            const double bound = q0 + number("Mbase") * (number("Hl") - number("HE")) / 3600;
            targets.push_back({serie, compressor->Model(), q0 + (bound - q0) / 3});
        }
    }
    double compressors = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        compressors = 0;
        const std::int64_t before = propertyCallCount();
        for (const Target& target : targets) {
            clsSelections selections;
            selections.Selection(conditions(2, target.eco), target.serie, target.model, QStringLiteral("R134A"));
            compressors += selections.Count();
        }
        calls = propertyCallCount() - before;
    }
    state.counters["compressors"] = compressors;
    state.counters["property_calls_per_compressor"] = static_cast<double>(calls) / compressors;
    state.counters["time_per_compressor"]
        = benchmark::Counter(compressors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(EconomizerModelsGivenCapacity)->Unit(benchmark::kMillisecond);

// The worst case of a capacity target: a search that never converges runs its 5,000
// passes, each with the refrigerant cycle, before the target is reported as impossible.
// The cycle is the real one; only its duty is set to stay 0.06 kW from the target on
// alternating sides, so the search never ends by convergence or by its flow bound.
void CapacitySearchAtItsPassLimit(benchmark::State& state)
{
    connectProgramCatalogue();
    clsSelections plain;
    plain.Selection(conditions(0, 0), QStringLiteral("KVT-YA"), QStringLiteral("J23"), QStringLiteral("R134A"));
    const double q0 = plain.Item(1)->Variables().Item("Q0")->value().toDouble();
    const double eco = q0 + 1;
    std::int64_t cycles = 0;
    bool messageOfAnImpossibleTarget = false;
    for (auto _ : state) {
        cycles = 0;
        bool below = true;
        clsSelections selections;
        selections.setEcoCycle([&](clsCompressor& ccps, clsRefprop& refprop) {
            evaluateEconomizerCycle(ccps, refprop);
            ++cycles;
            ccps.Variables().Item("Qeco")->setValue(eco - q0 + (below ? -0.06 : 0.06));
            below = !below;
        });
        selections.Selection(conditions(2, eco), QStringLiteral("KVT-YA"), QStringLiteral("J23"),
                             QStringLiteral("R134A"));
        for (const clsMessage* message : selections.Item(1)->Messages().Error())
            messageOfAnImpossibleTarget = messageOfAnImpossibleTarget || message->Name() == "messages.message26";
    }
    if (!messageOfAnImpossibleTarget)
        state.SkipWithError("the search did not end with message 26");
    state.counters["cycles"] = static_cast<double>(cycles);
}
BENCHMARK(CapacitySearchAtItsPassLimit)->Unit(benchmark::kSecond);

} // namespace
