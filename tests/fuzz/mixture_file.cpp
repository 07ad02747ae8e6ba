// A mixture file's text, with R32, R125 and R134a set up as R407C: SETUPdll never crashes, and
// a blend it accepts keeps the routines' status promise at a few fixed states.

#include "FuzzSupport.h"
#include "RoutinePromise.h"

#include "tests/fluids/FluidTestData.h"
#include "tests/fluids/RoutineCaller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fluids::test::fluidFile;
    const auto file = fuzz::scratchFolder() / "hmx.bnc";
    fuzz::writeFile(file, data, size);
    fluids::test::RoutineCaller call;
    const std::string components = fluidFile("R32") + "|" + fluidFile("R125") + "|" + fluidFile("R134a") + "|";
    if (call.setUp(components, 3, file.string()) == 0)
        fuzz::checkUsualStates({0.381109419953993, 0.179558888662016, 0.439331691383991});
    else
        fuzz::check(!call.herr.empty(), "SETUPdll failed without a text");
    return 0;
}
