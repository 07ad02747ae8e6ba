// Time per call of the routines' work for R134a and R290. Each benchmark walks through a set
// of different states, so the saturation cache does not answer; the "Repeated" variants ask
// for one state again and again, as the engine often does, and show the cache.

#include "fluids/FluidFile.h"
#include "fluids/PureFluid.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace fluids;

std::filesystem::path fluidFolder()
{
    if (const char* source = std::getenv("QUENDRIX_SOURCE_DIR"))
        return std::filesystem::path(source) / "data" / "Fluids";
    return std::filesystem::path(QUENDRIX_SOURCE) / "data" / "Fluids";
}

PureFluid& fluid(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<PureFluid>> loaded;
    auto& f = loaded[name];
    if (!f)
        f = std::make_unique<PureFluid>(loadFluidFile(fluidFolder() / (name + ".json")));
    return *f;
}

const char* fluidName(const benchmark::State& state)
{
    return state.range(0) == 0 ? "R134a" : "R290";
}

// 64 temperatures from -40 C to +50 C
std::vector<double> temperatures()
{
    std::vector<double> T;
    for (int i = 0; i < 64; ++i)
        T.push_back(233.15 + 90.0 * i / 63);
    return T;
}

const std::span<const double> pure{};

void SATT(benchmark::State& state)
{
    PureFluid& f = fluid(fluidName(state));
    const std::vector<double> T = temperatures();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.saturationAtT(T[i++ % T.size()], pure, SaturationKind::Dew));
}

void SATP(benchmark::State& state)
{
    PureFluid& f = fluid(fluidName(state));
    std::vector<double> p;
    for (double T : temperatures())
        p.push_back(f.saturationPointAtT(T).p * 1.0001);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.saturationAtP(p[i++ % p.size()], pure, SaturationKind::Dew));
}

void SATTRepeated(benchmark::State& state)
{
    PureFluid& f = fluid(fluidName(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(f.saturationAtT(263.15, pure, SaturationKind::Dew));
}

// TP flash: vapour 10 K above the dew point, liquid 5 K below the bubble point
void TPFlash(benchmark::State& state, double offset)
{
    PureFluid& f = fluid(fluidName(state));
    std::vector<std::pair<double, double>> states;
    for (double T : temperatures())
        states.emplace_back(T + offset, f.saturationPointAtT(T).p);
    size_t i = 0;
    for (auto _ : state) {
        const auto& [T, p] = states[i++ % states.size()];
        benchmark::DoNotOptimize(f.flashTP(T, p, pure));
    }
}

void TPFlashVapour(benchmark::State& state) { TPFlash(state, 10); }
void TPFlashLiquid(benchmark::State& state) { TPFlash(state, -5); }

// PH flash: superheated vapour (+20 K) and the two-phase state after throttling (q about 0.3)
void PHFlash(benchmark::State& state, bool twoPhase)
{
    PureFluid& f = fluid(fluidName(state));
    std::vector<std::pair<double, double>> states;
    for (double T : temperatures()) {
        const PureSaturationPoint sat = f.saturationPointAtT(T);
        const double h = twoPhase ? 0.7 * f.model().properties(T, sat.rhoL).h + 0.3 * f.model().properties(T, sat.rhoV).h
                                  : f.flashTP(T + 20, sat.p, pure).h;
        states.emplace_back(sat.p * 1.0001, h);
    }
    size_t i = 0;
    for (auto _ : state) {
        const auto& [p, h] = states[i++ % states.size()];
        benchmark::DoNotOptimize(f.flashPH(p, h, pure));
    }
}

void PHFlashVapour(benchmark::State& state) { PHFlash(state, false); }
void PHFlashTwoPhase(benchmark::State& state) { PHFlash(state, true); }

// PS flash: the end of an isentropic compression from 10 K superheat to three times the pressure
void PSFlashVapour(benchmark::State& state)
{
    PureFluid& f = fluid(fluidName(state));
    std::vector<std::pair<double, double>> states;
    for (double T : temperatures()) {
        const PureSaturationPoint sat = f.saturationPointAtT(T - 30);
        states.emplace_back(std::min(sat.p * 3, 0.9 * f.model().pc), f.flashTP(T - 20, sat.p, pure).s);
    }
    size_t i = 0;
    for (auto _ : state) {
        const auto& [p, s] = states[i++ % states.size()];
        benchmark::DoNotOptimize(f.flashPS(p, s, pure));
    }
}

void Load(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PureFluid(loadFluidFile(fluidFolder() / (std::string(fluidName(state)) + ".json"))));
}

} // namespace

BENCHMARK(SATT)->Arg(0)->Arg(1);
BENCHMARK(SATTRepeated)->Arg(0)->Arg(1);
BENCHMARK(SATP)->Arg(0)->Arg(1);
BENCHMARK(TPFlashVapour)->Arg(0)->Arg(1);
BENCHMARK(TPFlashLiquid)->Arg(0)->Arg(1);
BENCHMARK(PHFlashVapour)->Arg(0)->Arg(1);
BENCHMARK(PHFlashTwoPhase)->Arg(0)->Arg(1);
BENCHMARK(PSFlashVapour)->Arg(0)->Arg(1);
BENCHMARK(Load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
