#pragma once

class clsCompressor;
class clsRefprop;

// The economized cycle for the flow stored as meco: the economizer pressure found by
// iterating the pressure loss of the injection line, the injected vapour, the mixing
// at the port, the discharge state, the economizer duty and the liquid it cools.
// Property failures are passed over; a division that cannot be made raises
// CalculationFault; a pressure iteration that does not settle within its pass limit
// raises EconomizerStop. An abort of the selection ends the call early.
void evaluateEconomizerCycle(clsCompressor& ccps, clsRefprop& oRefprop);
