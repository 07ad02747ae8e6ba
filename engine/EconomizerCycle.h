#pragma once

#include "engine/CalculationFault.h"

class clsCompressor;
class clsRefprop;

// A value of the economized cycle that cannot be formed: a property call that fails, a
// division that cannot be made, a value that is missing. The text names the value and,
// for a property, the state it was asked for.
class EconomizerCycleFault : public CalculationFault
{
public:
    using CalculationFault::CalculationFault;
};

// The economized cycle for the flow stored as meco: the economizer pressure found by
// iterating the pressure loss of the injection line, the injected vapour, the mixing
// at the port, the discharge state, the economizer duty and the liquid it cools.
// A value that cannot be formed raises EconomizerCycleFault: going on with the states
// of an earlier pass would give results that belong to no cycle. Only the pressure loss
// keeps its last value when it cannot be formed (no cross-section). A pressure iteration
// that does not settle within its pass limit completes the cycle at the last pressure
// reached and then raises EconomizerStop. An abort of the selection ends the call early.
void evaluateEconomizerCycle(clsCompressor& ccps, clsRefprop& oRefprop);
