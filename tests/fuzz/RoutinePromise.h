#pragma once

#include "tests/fluids/RoutineCaller.h"

#include <array>
#include <string>

namespace fuzz {

// A state to call every state routine at.
struct State {
    double T = 0, p = 0, h = 0, s = 0;
    int kph = 1, kr = 1;
};

class Input;

// Half of the inputs near the states the program asks for, the others anything at all.
State stateFrom(Input& in);

// SETUPdll with the program's own fluid files, which must set up.
void setUpOrFail(const std::string& files, int32_t count, const std::string& mixture = "hmx.bnc");

// Calls SATTdll, SATPdll and the four flashes for the fluid set up now, and holds each answer
// to the status promise: ierr 0 with every numeric output finite, or ierr non-zero with a
// text and every numeric output NaN.
void checkStateRoutines(const State& state, const std::array<double, 20>& z);

// Some states where a refrigerant's routines answer, with h and s taken from TPFLSHdll.
void checkUsualStates(const std::array<double, 20>& z);

} // namespace fuzz
