// Any numbers and phase flags for the six state routines of R134a: every answer keeps the
// status promise.

#include "FuzzSupport.h"
#include "RoutinePromise.h"

#include "tests/fluids/FluidTestData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    [[maybe_unused]] static const bool setUp = (fuzz::setUpOrFail(fluids::test::fluidFile("R134a"), 1), true);
    fuzz::Input in(data, size);
    fuzz::checkStateRoutines(fuzz::stateFrom(in), {1.0});
    return 0;
}
