// Time per call for R407C through the mixture model. The first call for a composition traces
// its bubble and dew curves (reported as SetUp); every benchmark walks through different
// states so that the saturation cache does not answer.

#include "fluids/FluidSetup.h"
#include "fluids/Mixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace fluids;

// The environment variable takes precedence over the compile-time QUENDRIX_SOURCE path; the result
// ends with a slash because file names are appended to it directly.
std::string fluidFolder()
{
    if (const char* source = std::getenv("QUENDRIX_SOURCE_DIR"))
        return (std::filesystem::path(source) / "data" / "Fluids").string() + "/";
    return (std::filesystem::path(QUENDRIX_SOURCE) / "data" / "Fluids").string() + "/";
}

std::unique_ptr<Fluid> setUpR407C()
{
    const std::string f = fluidFolder();
    // The component files are joined into one string, each followed by '|', the last included;
    // hmx.bnc is passed as a separate argument.
    return setUpFluid(3, f + "R32.json|" + f + "R125.json|" + f + "R134a.json|", f + "hmx.bnc");
}

// One mole fraction per component, in the order of the files above; the three sum to 1.
const double moleFractions[] = {0.381109419953993, 0.179558888662016, 0.439331691383991};
const std::span<const double> z(moleFractions, 3);

Fluid& r407c()
{
    // Built once on first use and shared by every benchmark, so the set-up and the first call's
    // curve tracing stay out of their timed loops.
    static std::unique_ptr<Fluid> fluid = [] {
        auto f = setUpR407C();
        f->saturationAtT(273.15, z, SaturationKind::Bubble); // traces the curves once
        return f;
    }();
    return *fluid;
}

// 32 temperatures from -40 C to +50 C
std::vector<double> temperatures()
{
    std::vector<double> T;
    for (int i = 0; i < 32; ++i)
        T.push_back(233.15 + 90.0 * i / 31);
    return T;
}

SaturationKind kindOf(const benchmark::State& state)
{
    // Argument 1 selects bubble; any other value, here 2, selects dew.
    return state.range(0) == 1 ? SaturationKind::Bubble : SaturationKind::Dew;
}

void BlendSATT(benchmark::State& state)
{
    Fluid& f = r407c();
    const std::vector<double> T = temperatures();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.saturationAtT(T[i++ % T.size()], z, kindOf(state)));
}

void BlendSATP(benchmark::State& state)
{
    Fluid& f = r407c();
    std::vector<double> p;
    for (double T : temperatures())
        p.push_back(f.saturationAtT(T, z, kindOf(state)).p * 1.0001);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.saturationAtP(p[i++ % p.size()], z, kindOf(state)));
}

void BlendTPFlashVapour(benchmark::State& state)
{
    Fluid& f = r407c();
    std::vector<std::pair<double, double>> states;
    for (double T : temperatures())
        states.emplace_back(T + 10, f.saturationAtT(T, z, SaturationKind::Dew).p);
    size_t i = 0;
    for (auto _ : state) {
        const auto& [T, p] = states[i++ % states.size()];
        benchmark::DoNotOptimize(f.flashTP(T, p, z));
    }
}

void BlendPHFlash(benchmark::State& state, bool twoPhase)
{
    Fluid& f = r407c();
    std::vector<std::pair<double, double>> states;
    for (double T : temperatures()) {
        const double p = f.saturationAtT(T, z, SaturationKind::Dew).p * 1.0001;
        // superheated suction, or the liquid from a condenser at 45 C throttled to p
        const double h = twoPhase ? f.flashTP(318.15, f.saturationAtT(318.15, z, SaturationKind::Bubble).p * 1.01, z).h
                                  : f.flashTP(T + 20, p, z).h;
        // Two-phase states are kept only for T below 300 K; superheated states are kept for all 32
        // temperatures.
        if (!twoPhase || T < 300)
            states.emplace_back(p, h);
    }
    size_t i = 0;
    for (auto _ : state) {
        const auto& [p, h] = states[i++ % states.size()];
        benchmark::DoNotOptimize(f.flashPH(p, h, z));
    }
}

void BlendPHFlashSuperheated(benchmark::State& state) { BlendPHFlash(state, false); }
void BlendPHFlashTwoPhase(benchmark::State& state) { BlendPHFlash(state, true); }

void BlendSetUp(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh fluid on each pass, so every iteration pays for the set-up and for the first
        // call's curve tracing.
        auto f = setUpR407C();
        benchmark::DoNotOptimize(f->saturationAtT(273.15, z, SaturationKind::Bubble));
    }
}

} // namespace

BENCHMARK(BlendSATT)->Arg(1)->Arg(2);
BENCHMARK(BlendSATP)->Arg(1)->Arg(2);
BENCHMARK(BlendTPFlashVapour);
BENCHMARK(BlendPHFlashSuperheated);
BENCHMARK(BlendPHFlashTwoPhase);
BENCHMARK(BlendSetUp)->Unit(benchmark::kMillisecond);
