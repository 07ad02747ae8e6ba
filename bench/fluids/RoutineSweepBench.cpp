// Time per call through the routines the program calls, for R134a, R32, R290 and R407C, with
// the state changing on every call so that the saturation cache cannot answer: SATTdll over
// temperatures from -40 C to +50 C, SATPdll over the dew pressures of those temperatures, and
// PHFLSHdll with the pressure changing on every call, two-phase (100 dew pressures from
// -40 C to +10 C, quality 0.1 to 0.9) and superheated (20 K above the dew point).

#include "fluids/routines.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Composition = std::array<double, 20>;

std::string fluidFolder()
{
    if (const char* source = std::getenv("QUENDRIX_SOURCE_DIR"))
        return (std::filesystem::path(source) / "data" / "Fluids").string() + "/";
    return (std::filesystem::path(QUENDRIX_SOURCE) / "data" / "Fluids").string() + "/";
}

struct Refrigerant
{
    const char* name;
    std::vector<const char*> files;
    Composition z;
};

const Refrigerant refrigerants[] = {
    {"R134a", {"R134a.json"}, {1.0}},
    {"R32", {"R32.json"}, {1.0}},
    {"R290", {"R290.json"}, {1.0}},
    {"R407C", {"R32.json", "R125.json", "R134a.json"}, {0.381109419953993, 0.179558888662016, 0.439331691383991}},
};

constexpr int32_t bubble = 1;
constexpr int32_t dew = 2;

// The library's argument lists, with the outputs the sweeps do not look at.
struct Routines
{
    Composition z{};
    Composition x{}, y{};
    double d = 0, dl = 0, dv = 0, q = 0, e = 0, s = 0, cv = 0, cp = 0, w = 0;
    int32_t ierr = 0;
    char herr[255];
    int32_t lherr = 255;

    void check(const char* routine) const
    {
        if (ierr != 0)
            throw std::runtime_error(std::string(routine) + " failed: " + std::string(herr, 255));
    }

    double pressureAt(double T, int32_t kph)
    {
        double p = 0, rhol = 0, rhov = 0;
        SATTdll(&T, z.data(), &kph, &p, &rhol, &rhov, x.data(), y.data(), &ierr, herr, &lherr);
        check("SATTdll");
        return p;
    }
    double temperatureAt(double p, int32_t kph)
    {
        double T = 0, rhol = 0, rhov = 0;
        SATPdll(&p, z.data(), &kph, &T, &rhol, &rhov, x.data(), y.data(), &ierr, herr, &lherr);
        check("SATPdll");
        return T;
    }
    double enthalpyAt(double T, double p)
    {
        double h = 0;
        TPFLSHdll(&T, &p, z.data(), &d, &dl, &dv, x.data(), y.data(), &q, &e, &h, &s, &cv, &cp, &w, &ierr, herr, &lherr);
        check("TPFLSHdll");
        return h;
    }
    double temperatureAtEnthalpy(double p, double h)
    {
        double T = 0;
        PHFLSHdll(&p, &h, z.data(), &T, &d, &dl, &dv, x.data(), y.data(), &q, &e, &s, &cv, &cp, &w, &ierr, herr, &lherr);
        return T;
    }
};

// Sets the library up for the refrigerant of the benchmark's argument.
Routines setUp(benchmark::State& state)
{
    const Refrigerant& r = refrigerants[state.range(0)];
    state.SetLabel(r.name);
    std::string files;
    for (const char* file : r.files)
        files += fluidFolder() + file + "|";
    const std::string mixture = fluidFolder() + "hmx.bnc";
    char hfiles[10000], hfmix[255], hrf[3];
    std::memset(hfiles, ' ', sizeof hfiles);
    std::memset(hfmix, ' ', sizeof hfmix);
    std::memcpy(hfiles, files.data(), files.size());
    std::memcpy(hfmix, mixture.data(), mixture.size());
    std::memcpy(hrf, "DEF", 3);
    int32_t nc = static_cast<int32_t>(r.files.size()), lfiles = sizeof hfiles, lmix = sizeof hfmix, lrf = 3;
    Routines routines;
    routines.z = r.z;
    SETUPdll(&nc, hfiles, hfmix, hrf, &routines.ierr, routines.herr, &lfiles, &lmix, &lrf, &routines.lherr);
    routines.check("SETUPdll");
    return routines;
}

// n temperatures evenly from lowC to highC (in K)
std::vector<double> temperatures(double lowC, double highC, int n)
{
    std::vector<double> T;
    for (int i = 0; i < n; ++i)
        T.push_back(273.15 + lowC + (highC - lowC) * i / (n - 1));
    return T;
}

void SATTSweep(benchmark::State& state)
{
    Routines r = setUp(state);
    std::vector<double> T = temperatures(-40, 50, 10000);
    double p = 0, rhol = 0, rhov = 0;
    int32_t kph = dew;
    size_t i = 0;
    for (auto _ : state) {
        SATTdll(&T[i++ % T.size()], r.z.data(), &kph, &p, &rhol, &rhov, r.x.data(), r.y.data(), &r.ierr, r.herr, &r.lherr);
        benchmark::DoNotOptimize(p);
    }
    r.check("SATTdll");
}

void SATPSweep(benchmark::State& state)
{
    Routines r = setUp(state);
    std::vector<double> p;
    for (double T : temperatures(-40, 50, 10000))
        p.push_back(r.pressureAt(T, dew));
    double T = 0, rhol = 0, rhov = 0;
    int32_t kph = dew;
    size_t i = 0;
    for (auto _ : state) {
        SATPdll(&p[i++ % p.size()], r.z.data(), &kph, &T, &rhol, &rhov, r.x.data(), r.y.data(), &r.ierr, r.herr, &r.lherr);
        benchmark::DoNotOptimize(T);
    }
    r.check("SATPdll");
}

// One PHFLSHdll call per iteration, walking through the (p, h) states.
void timePHFlashes(benchmark::State& state, Routines& r, const std::vector<std::pair<double, double>>& states)
{
    size_t i = 0;
    for (auto _ : state) {
        const auto& [pressure, h] = states[i++ % states.size()];
        benchmark::DoNotOptimize(r.temperatureAtEnthalpy(pressure, h));
    }
    r.check("PHFLSHdll");
}

// Two-phase: at each of 100 dew pressures, enthalpies a tenth to nine tenths of the way from
// the liquid just below the bubble point to the vapour just above the dew point; the pressure
// changes on every call.
void PHFlashTwoPhaseSweep(benchmark::State& state)
{
    Routines r = setUp(state);
    std::vector<std::pair<double, double>> states;
    std::vector<std::array<double, 2>> ends;
    std::vector<double> p;
    for (double T : temperatures(-40, 10, 100)) {
        p.push_back(r.pressureAt(T, dew));
        const double hl = r.enthalpyAt(r.temperatureAt(p.back(), bubble) - 0.01, p.back());
        const double hv = r.enthalpyAt(r.temperatureAt(p.back(), dew) + 0.01, p.back());
        ends.push_back({hl, hv});
    }
    for (int k = 1; k <= 9; ++k)
        for (size_t j = 0; j < p.size(); ++j)
            states.emplace_back(p[j], ends[j][0] + 0.1 * k * (ends[j][1] - ends[j][0]));
    timePHFlashes(state, r, states);
}

void PHFlashSuperheatedSweep(benchmark::State& state)
{
    Routines r = setUp(state);
    std::vector<std::pair<double, double>> states;
    for (double T : temperatures(-40, 10, 100)) {
        const double p = r.pressureAt(T, dew);
        states.emplace_back(p, r.enthalpyAt(r.temperatureAt(p, dew) + 20, p));
    }
    timePHFlashes(state, r, states);
}

} // namespace

BENCHMARK(SATTSweep)->DenseRange(0, 3);
BENCHMARK(SATPSweep)->DenseRange(0, 3);
BENCHMARK(PHFlashTwoPhaseSweep)->DenseRange(0, 3);
BENCHMARK(PHFlashSuperheatedSweep)->DenseRange(0, 3);
