#include "fluids/UpperVectorState.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

namespace fluids {

namespace {

__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}

} // namespace

void clearUpperVectorState()
{
    // vzeroupper is an AVX instruction: on a processor (or system) without AVX it would fault.
    static const bool hasAvx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (hasAvx)
        zeroUpperHalves();
}

} // namespace fluids

#else

namespace fluids {

void clearUpperVectorState() {}

} // namespace fluids

#endif
