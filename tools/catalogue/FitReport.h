#pragma once

#include "tools/catalogue/Catalogue.h"

#include <string>

// The fit report: one line per correlation, its name, a tab and its worst deviation, in
// percent followed by " %" for the relative ones, in kelvin or ampere for the others.
std::string fitReport(const Catalogue& catalogue);
