#pragma once

#include "tools/catalogue/Catalogue.h"
#include "tools/catalogue/RefrigerantProperties.h"

// The two R407C polynomials the selection window uses to turn a mean temperature back into a
// dew temperature: R407CTCM gives the condensing dew temperature from the condensing mean
// temperature (terms of the first variable only); R407CTEM gives the evaporating dew
// temperature from the evaporating mean temperature and the enthalpy of the liquid entering
// the expansion valve. Both are fitted on R407C itself, with the window's own definitions of
// the mean temperatures.
void addMeanTemperaturePolynomials(RefrigerantProperties& r407c, Catalogue& catalogue);
