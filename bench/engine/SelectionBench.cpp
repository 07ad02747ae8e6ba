// Selection runs over the program's sample catalogue, opened as the program opens it,
// database reads included.
#include "bench/engine/CatalogueSelections.h"
#include "bench/engine/PropertyCallCount.h"
#include "bench/support/ProgramCatalogue.h"
#include "engine/EconomizerCycle.h"
#include "engine/clsSelections.h"
#include "model/SHARED.h"
#include "model/clsMessages.h"
#include "model/clsProjectConditions.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const QString r134a = QStringLiteral("R134A");

QStringList seriesOf(const QString& refrigerant)
{
    QStringList series;
    for (const CatalogueSeries& s : catalogueSeries())
        if (s.refrigerant == refrigerant)
            series << s.serie;
    return series;
}

void countPerCompressor(benchmark::State& state, double compressors, std::int64_t calls)
{
    state.counters["compressors"] = compressors;
    state.counters["property_calls_per_compressor"] = static_cast<double>(calls) / compressors;
    state.counters["time_per_compressor"]
        = benchmark::Counter(compressors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs the given selections (refrigerant, series) as a whole; counts the compressors calculated.
void runSelections(benchmark::State& state, const std::vector<CatalogueSeries>& series, int ecoMode, double eco)
{
    connectProgramCatalogue();
    const auto c = selectionConditions(ecoMode, eco);
    double compressors = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        compressors = 0;
        const std::int64_t before = propertyCallCount();
        for (const CatalogueSeries& s : series) {
            clsSelections selections;
            selections.Selection(c, s.serie, QStringLiteral("*"), s.refrigerant);
            compressors += selections.Count();
        }
        calls = propertyCallCount() - before;
    }
    countPerCompressor(state, compressors, calls);
}

std::vector<CatalogueSeries> r134aSeries(const QStringList& only = {})
{
    std::vector<CatalogueSeries> series;
    for (const QString& serie : only.isEmpty() ? seriesOf(r134a) : only)
        series.push_back({r134a, serie, {}});
    return series;
}

void EveryR134ACompressorWithoutEconomizer(benchmark::State& state)
{
    runSelections(state, r134aSeries(), 0, 0);
}
BENCHMARK(EveryR134ACompressorWithoutEconomizer)->Unit(benchmark::kMillisecond);

// The series whose models have an economizer port.
const QStringList economizerSeries{QStringLiteral("KVT-YA"), QStringLiteral("PQM-B"), QStringLiteral("PQM-GC")};

void EconomizerModelsGivenApproach(benchmark::State& state)
{
    runSelections(state, r134aSeries(economizerSeries), 1, economizerApproach);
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
        plain.Selection(selectionConditions(), serie, QStringLiteral("*"), r134a);
        for (const clsCompressor* compressor : plain)
            if (const auto target = economizerCapacityTarget(*compressor))
                targets.push_back({serie, compressor->Model(), *target});
    }
    double compressors = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        compressors = 0;
        const std::int64_t before = propertyCallCount();
        for (const Target& target : targets) {
            clsSelections selections;
            selections.Selection(selectionConditions(2, target.eco), target.serie, target.model, r134a);
            compressors += selections.Count();
        }
        calls = propertyCallCount() - before;
    }
    countPerCompressor(state, compressors, calls);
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
    plain.Selection(selectionConditions(), QStringLiteral("KVT-YA"), QStringLiteral("J23"), r134a);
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
        selections.Selection(selectionConditions(2, eco), QStringLiteral("KVT-YA"), QStringLiteral("J23"), r134a);
        for (const clsMessage* message : selections.Item(1)->Messages().Error())
            messageOfAnImpossibleTarget = messageOfAnImpossibleTarget || message->Name() == "messages.message26";
    }
    if (!messageOfAnImpossibleTarget)
        state.SkipWithError("the search did not end with message 26");
    state.counters["cycles"] = static_cast<double>(cycles);
}
BENCHMARK(CapacitySearchAtItsPassLimit)->Unit(benchmark::kSecond);

// Every series with each of its refrigerants, without economizer.
void WholeCatalogue(benchmark::State& state)
{
    runSelections(state, catalogueSeries(), 0, 0);
}
BENCHMARK(WholeCatalogue)->Unit(benchmark::kMillisecond);

// The processor time the run took on this thread: the machine the benchmarks run on is
// shared, and waiting for a processor is not the program's cost.
double millisecondsOf(const std::function<void()>& run)
{
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
    };
    const double start = now();
    run();
    return now() - start;
}

double bestOfThree(const std::function<void()>& run)
{
    return std::min({millisecondsOf(run), millisecondsOf(run), millisecondsOf(run)});
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One refrigerant of the catalogue (by its position): each compressor selected on its
// own (query, loading, calculation), best of three in processor time, and the median over the
// refrigerant's compressors in ms: without economizer, in economizer mode 1 (approach
// 5 K) and mode 2 (capacity target) for the models with an economizer port. The first
// compressor after a change of refrigerant (the fluid's set-up included) is timed once
// on its own.
void EveryRefrigerant(benchmark::State& state)
{
    const QStringList refrigerants = catalogueRefrigerants();
    const QString refrigerant = refrigerants.value(static_cast<int>(state.range(0)));
    state.SetLabel(refrigerant.toStdString());
    std::vector<CatalogueSeries> series;
    for (const CatalogueSeries& s : catalogueSeries())
        if (s.refrigerant == refrigerant)
            series.push_back(s);
    if (series.empty()) {
        state.SkipWithError("the catalogue has no refrigerant at this position");
        return;
    }
    auto select = [&](const QString& serie, const QString& model, int ecoMode, double eco) {
        clsSelections selections;
        selections.Selection(selectionConditions(ecoMode, eco), serie, model, refrigerant);
        return selections.Count();
    };
    for (auto _ : state) {
        GetRefprop(refrigerants.value(static_cast<int>(state.range(0)) + 1, refrigerants.value(0)));
        state.counters["first_after_change_ms"]
            = millisecondsOf([&] { select(series.front().serie, series.front().models.front(), 0, 0); });
        std::vector<double> plain, approach, capacity;
        for (const CatalogueSeries& s : series) {
            for (const QString& model : s.models) {
                plain.push_back(bestOfThree([&] { select(s.serie, model, 0, 0); }));
                clsSelections one;
                one.Selection(selectionConditions(), s.serie, model, refrigerant);
                const clsCompressor* compressor = one.Item(1);
                if (!compressor || !hasEconomizerPort(*compressor))
                    continue;
                approach.push_back(bestOfThree([&] { select(s.serie, model, 1, economizerApproach); }));
                if (const auto target = economizerCapacityTarget(*compressor))
                    capacity.push_back(bestOfThree([&] { select(s.serie, model, 2, *target); }));
            }
        }
        state.counters["compressors"] = static_cast<double>(plain.size());
        state.counters["median_ms"] = median(plain);
        state.counters["eco_compressors"] = static_cast<double>(approach.size());
        state.counters["median_mode1_ms"] = median(approach);
        state.counters["median_mode2_ms"] = median(capacity);
    }
}
// The sample catalogue has seven refrigerants.
BENCHMARK(EveryRefrigerant)->DenseRange(0, 6)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
