#include "tools/catalogue/MeanTemperaturePolynomials.h"

#include "tools/catalogue/LeastSquares.h"

#include <algorithm>
#include <cmath>

namespace {

// The window shows temperatures with two decimals: samples kept to a millikelvin let the fit
// ignore the last digits of the flashes' iterations.
double millikelvin(double t)
{
    return std::round(t * 1000) / 1000;
}

std::vector<double> cubicOfFirst(double S, double)
{
    return {1, S, S * S, S * S * S};
}

} // namespace

void addMeanTemperaturePolynomials(RefrigerantProperties& fluid, Catalogue& catalogue)
{
    std::vector<Sample> condensing;
    for (double tcd = 15; tcd <= 70; tcd += 2.5) {
        const double pc = fluid.dewPressure(tcd);
        const double tcm = millikelvin((fluid.bubbleTemperature(pc) + tcd) / 2);
        condensing.push_back({tcm, 0, tcd});
    }
    const std::vector<double> c = fit(condensing, cubicOfFirst, false);
    // The window evaluates c1 + c2 S + c4 S2 + c7 S3 of the ten-term polynomial.
    catalogue.polynomials.push_back({"R407CTCM", 4, 0, {c[0], c[1], 0, c[2], 0, 0, c[3], 0, 0, 0}});
    catalogue.fits.push_back({"R407CTCM type 4", worstDeviation(c, condensing, cubicOfFirst, false), false});

    std::vector<Sample> evaporating;
    for (double tcd = 20; tcd <= 60; tcd += 10)
        for (double subcooling = 0; subcooling <= 10; subcooling += 5) {
            const double pc = fluid.dewPressure(tcd);
            const double hLiquid = fluid.atTP(fluid.bubbleTemperature(pc) - subcooling, pc).h;
            // Points with a condensing temperature at least 20 K above the evaporating one, as
            // in every envelope: closer, the liquid would not even reach the evaporator two-phase.
            for (double ted = -40; ted <= std::min(15.0, tcd - 20); ted += 5) {
                const double pe = fluid.dewPressure(ted);
                const double inlet = fluid.atPH(pe, hLiquid).T;
                evaporating.push_back({millikelvin((inlet + ted) / 2), hLiquid, ted});
            }
        }
    const std::vector<double> e = fit(evaporating, capacityTerms, false);
    catalogue.polynomials.push_back({"R407CTEM", 4, 0, e});
    catalogue.fits.push_back({"R407CTEM type 4", worstDeviation(e, evaporating, capacityTerms, false), false});
}
