// The routines run with clean upper halves of the vector registers whatever the caller left
// there: legacy SSE code, as the library is built, runs many times slower while they are dirty.

#include "FluidTestData.h"
#include "RoutineCaller.h"

#include <gtest/gtest.h>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

#include <cstdint>
#include <functional>

namespace fluids::test {
namespace {

#if defined(__x86_64__)

// XGETBV with ECX = 1 tells which register state components are not in their initial state.
bool canReadStateInUse()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __builtin_cpu_supports("avx") && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & (1u << 2)) != 0;
}

// The upper 128 bits of ymm0-15 (component 2) or the upper 256 bits of zmm0-15 (component 6).
bool upperHalvesInUse()
{
    std::uint32_t lo = 0, hi = 0;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & ((1u << 2) | (1u << 6))) != 0;
}

// What a caller's 256-bit code leaves behind when it returns without vzeroupper.
void dirtyUpperHalves()
{
    asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}

TEST(UpperVectorState, EveryRoutineClearsWhatTheCallerLeftDirty)
{
    if (!canReadStateInUse())
        GTEST_SKIP() << "the processor has no AVX or cannot report its register state";
    RoutineCaller call;
    const std::array<double, 20> pure{1.0};
    dirtyUpperHalves();
    ASSERT_TRUE(upperHalvesInUse());
    ASSERT_EQ(call.setUp(fluidFile("R134a"), 1), 0) << call.herr;
    EXPECT_FALSE(upperHalvesInUse()) << "SETUPdll";

    dirtyUpperHalves();
    const RoutineCaller::Saturation sat = call.satT(263.15, pure, 2);
    EXPECT_FALSE(upperHalvesInUse()) << "SATTdll";
    const RoutineCaller::Flash vapour = call.tp(273.15, sat.p, pure);
    const std::function<void()> routines[] = {
        [&] { call.satP(sat.p, pure, 2); },
        [&] { call.tp(273.15, sat.p, pure); },
        [&] { call.ph(sat.p, vapour.h, pure); },
        [&] { call.ps(sat.p, vapour.s, pure); },
        [&] { call.ts(273.15, vapour.s, pure); },
        [&] { call.setReference("DEF", 1); },
    };
    for (const auto& routine : routines) {
        dirtyUpperHalves();
        routine();
        EXPECT_FALSE(upperHalvesInUse());
    }
}

#endif

} // namespace
} // namespace fluids::test
