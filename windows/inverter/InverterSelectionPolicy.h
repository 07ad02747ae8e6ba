#pragma once

#include "windows/common/base/SelectionWindowPolicy.h"

// The input table of the inverter window, in tab order: the standard window's fields placed
// as this window has them (the option lists above the frequency, the motor and step lists
// under the calculate button), and the drive-frequency field.
std::vector<InputFieldDesign> inverterInputDesign();

// The inverter window's policy: kind 3, the inverter catalogue without markets or mean fields
// for R407C, no help on focus, no unit written back on activation, and the results cleared by
// any other choice of models or economizer; the cells of a row in error empty and the
// technical data with the compressor's volume ratio.
SelectionWindowPolicy inverterSelectionPolicy();
