#pragma once

#include "tools/catalogue/RefrigerantProperties.h"

#include <array>
#include <string>
#include <vector>

struct FluidComponent {
    std::string file;
    double massFraction = 0;
};

// The refrigerant as the program's own fluid library computes it, through the same routines
// and the same default reference state the program uses, so that every enthalpy written into
// the catalogue matches what the program computes later. The routines hold one set-up per
// process: construct one object at a time and use it before constructing the next.
class FluidLibraryProperties : public RefrigerantProperties {
public:
    FluidLibraryProperties(const std::string& fluidFolder, const std::vector<FluidComponent>& components);

    double dewPressure(double T) override;
    double bubblePressure(double T) override;
    double dewTemperature(double p) override;
    double bubbleTemperature(double p) override;
    FluidState atTP(double T, double p) override;
    FluidState atPH(double p, double h) override;
    FluidState atPS(double p, double s) override;

private:
    double saturationPressure(double T, int kind);
    double saturationTemperature(double p, int kind);

    std::array<double, 20> m_moles{};
    double m_molarMass = 0; // g/mol
};
