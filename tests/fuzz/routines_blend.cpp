// Any numbers and phase flags for the six state routines of R407C: every answer keeps the
// status promise. The blend has a target of its own because setting it up traces its curves,
// which takes seconds under the sanitizers: each process sets its one fluid up once.

#include "FuzzSupport.h"
#include "RoutinePromise.h"

#include "tests/fluids/FluidTestData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fluids::test::fluidFile;
    [[maybe_unused]] static const bool setUp =
        (fuzz::setUpOrFail(fluidFile("R32") + "|" + fluidFile("R125") + "|" + fluidFile("R134a") + "|", 3,
                           (fluids::test::fluidFolder() / "hmx.bnc").string()),
         true);
    fuzz::Input in(data, size);
    fuzz::checkStateRoutines(fuzz::stateFrom(in), {0.381109419953993, 0.179558888662016, 0.439331691383991});
    return 0;
}
