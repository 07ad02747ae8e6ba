#pragma once

#include "tools/catalogue/Catalogue.h"
#include "tools/catalogue/RangeDescription.h"

#include <string>

// Turns the range description into the catalogue: for every series, refrigerant and model the
// physics on the envelope's 5 K grid, the fitted correlations, the motors, the inverter and
// economizer coefficients and the envelope rows. fluidFolder holds the fluid files.
Catalogue buildCatalogue(const RangeDescription& range, const std::string& fluidFolder);
