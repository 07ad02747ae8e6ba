#pragma once

#include "fluids/Fluid.h"

#include <memory>

namespace fluids {

// The fluid, answering a saturation or flash question it has just answered from memory. The
// program asks the same state again and again (half the flashes of an economizer calculation
// repeat one of the last few), and every answer is a function of the question alone, so the
// remembered answer is the identical one. The last few answers of each routine are kept; a
// question that failed is asked anew.
std::unique_ptr<Fluid> rememberRecentAnswers(std::unique_ptr<Fluid> fluid);

} // namespace fluids
