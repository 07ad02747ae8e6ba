// A fluid file's text, set up as a pure fluid: SETUPdll never crashes, and a fluid it accepts
// keeps the routines' status promise at a few fixed states.

#include "FuzzSupport.h"
#include "RoutinePromise.h"

#include "tests/fluids/RoutineCaller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = fuzz::scratchFolder() / "fluid.json";
    fuzz::writeFile(file, data, size);
    fluids::test::RoutineCaller call;
    if (call.setUp(file.string(), 1) == 0)
        fuzz::checkUsualStates({1.0});
    else
        fuzz::check(!call.herr.empty(), "SETUPdll failed without a text");
    return 0;
}
