// Any numbers and phase flags for the six state routines, for R134a or R407C: every answer
// keeps the status promise.

#include "FuzzSupport.h"
#include "RoutinePromise.h"

#include "tests/fluids/FluidTestData.h"
#include "tests/fluids/RoutineCaller.h"

#include <array>

namespace {

const std::array<double, 20> pure{1.0};
const std::array<double, 20> r407c{0.381109419953993, 0.179558888662016, 0.439331691383991};

// The set-up is kept while the fluid stays the same: a blend's curves take a while to trace.
const std::array<double, 20>& setUp(bool blend)
{
    using fluids::test::fluidFile;
    static int current = -1;
    if (current != int(blend)) {
        fluids::test::RoutineCaller call;
        const int32_t ierr = blend ? call.setUp(fluidFile("R32") + "|" + fluidFile("R125") + "|" + fluidFile("R134a") + "|", 3,
                                                (fluids::test::fluidFolder() / "hmx.bnc").string())
                                   : call.setUp(fluidFile("R134a"), 1);
        fuzz::check(ierr == 0, "the program's own fluid files do not set up: " + call.herr);
        current = int(blend);
    }
    return blend ? r407c : pure;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte();
    const auto& z = setUp(flags & 1);
    // half of the inputs near the states the program asks for, the others anything at all
    fuzz::State state;
    if (flags & 2) {
        state = {in.anyNumber(), in.anyNumber(), in.anyNumber(), in.anyNumber(), int(in.byte()) - 1, int(in.byte()) - 1};
    } else {
        state = {in.numberIn(150, 450), in.numberIn(1, 8000), in.numberIn(-20000, 60000), in.numberIn(-100, 300),
                 1 + (flags >> 2 & 1), 1 + (flags >> 3 & 1)};
    }
    fuzz::checkStateRoutines(state, z);
    return 0;
}
