#include "engine/clsSelections.h"

// Stub until the economized cycle lands: the dispatch is in place and adds nothing.
void clsSelections::CalculateEconomizer(clsCompressor&, clsRefprop&) {}
void clsSelections::Eco_Q0(clsCompressor&, clsRefprop&) {}
void clsSelections::Eco_Automatic(clsCompressor&, clsRefprop&) {}
void clsSelections::EcoCycle(clsCompressor&, clsRefprop&) {}
