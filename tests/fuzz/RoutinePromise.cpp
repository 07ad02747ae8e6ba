/*
 * Shared checks for the fluid routine targets. stateFrom turns input bytes into a state, and
 * setUpOrFail aborts unless the fluid files set up. checkStateRoutines calls the two saturation
 * routines and the four flashes on the fluid set up now, and passes each answer to keepsPromise.
 * checkUsualStates runs it at a few fixed states.
 */
#include "RoutinePromise.h"

#include "FuzzSupport.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace fuzz {

namespace {

using fluids::test::RoutineCaller;

void keepsPromise(const RoutineCaller& call, const char* routine, std::initializer_list<double> outputs,
                  std::initializer_list<const std::array<double, 20>*> compositions)
{
    // The where text names the routine together with its ierr and herr, so an abort message shows
    // which answer broke the promise.
    const std::string where = std::string(routine) + " (ierr " + std::to_string(call.ierr) + ", \"" + call.herr + "\")";
    bool allFinite = true, allNaN = true;
    auto see = [&](double v) {
        allFinite = allFinite && std::isfinite(v);
        allNaN = allNaN && std::isnan(v);
    };
    for (double v : outputs)
        see(v);
    // All 20 entries of each composition count, including those past the number of components.
    for (const auto* c : compositions)
        for (double v : *c)
            see(v);
    if (call.ierr == 0) {
        check(allFinite, where + ": success with an output that is not finite");
        check(call.herr.empty(), where + ": success with an error text");
    } else {
        // On failure every value must be NaN; a single finite or infinite output breaks the
        // promise.
        check(allNaN, where + ": failure with an output that is not NaN");
        check(!call.herr.empty(), where + ": failure without a text");
    }
}

} // namespace

State stateFrom(Input& in)
{
    // bit 1: anything at all; bits 2 and 3: the phase flags of the near states
    const std::uint8_t flags = in.byte();
    if (flags & 2)
        return {in.anyNumber(), in.anyNumber(), in.anyNumber(), in.anyNumber(), int(in.byte()) - 1, int(in.byte()) - 1};
    return {in.numberIn(150, 450), in.numberIn(1, 8000), in.numberIn(-20000, 60000), in.numberIn(-100, 300),
            1 + (flags >> 2 & 1), 1 + (flags >> 3 & 1)};
}

void setUpOrFail(const std::string& files, int32_t count, const std::string& mixture)
{
    RoutineCaller call;
    check(call.setUp(files, count, mixture) == 0, "the program's own fluid files do not set up: " + call.herr);
}

void checkStateRoutines(const State& state, const std::array<double, 20>& z)
{
    RoutineCaller call;
    // One caller serves all six routines, so each keepsPromise must follow its own call before the
    // next call overwrites ierr and herr.
    const auto satT = call.satT(state.T, z, state.kph);
    keepsPromise(call, "SATTdll", {satT.p, satT.rhoL, satT.rhoV}, {&satT.x, &satT.y});
    const auto satP = call.satP(state.p, z, state.kph);
    keepsPromise(call, "SATPdll", {satP.T, satP.rhoL, satP.rhoV}, {&satP.x, &satP.y});
    const auto tp = call.tp(state.T, state.p, z);
    keepsPromise(call, "TPFLSHdll", {tp.D, tp.Dl, tp.Dv, tp.q, tp.e, tp.h, tp.s, tp.cv, tp.cp, tp.w}, {&tp.x, &tp.y});
    const auto ph = call.ph(state.p, state.h, z);
    keepsPromise(call, "PHFLSHdll", {ph.T, ph.D, ph.Dl, ph.Dv, ph.q, ph.e, ph.s, ph.cv, ph.cp, ph.w}, {&ph.x, &ph.y});
    const auto ps = call.ps(state.p, state.s, z);
    keepsPromise(call, "PSFLSHdll", {ps.T, ps.D, ps.Dl, ps.Dv, ps.q, ps.e, ps.h, ps.cv, ps.cp, ps.w}, {&ps.x, &ps.y});
    const auto ts = call.ts(state.T, state.s, z, state.kr);
    keepsPromise(call, "TSFLSHdll", {ts.p, ts.D, ts.Dl, ts.Dv, ts.q, ts.e, ts.h, ts.cv, ts.cp, ts.w}, {&ts.x, &ts.y});
}

void checkUsualStates(const std::array<double, 20>& z)
{
    // an evaporator, a suction line and a compressor discharge
    for (const auto& [T, p] : {std::pair{263.15, 200.0}, {283.15, 300.0}, {343.15, 1500.0}}) {
        RoutineCaller call;
        const auto tp = call.tp(T, p, z);
        const bool answered = call.ierr == 0;
        for (int kph : {1, 2})
            checkStateRoutines({T, p, answered ? tp.h : 20000.0, answered ? tp.s : 100.0, kph, kph}, z);
    }
}

} // namespace fuzz
