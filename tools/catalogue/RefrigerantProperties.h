#pragma once

// The refrigerant properties the physical compressor model needs, in the catalogue's units:
// temperatures in C, pressures in bar absolute, enthalpies in kJ/kg, entropies in kJ/(kg K),
// densities in kg/m3. Every failure throws std::runtime_error naming the state asked for.
struct FluidState {
    double T = 0;
    double h = 0;
    double s = 0;
    double rho = 0;
};

class RefrigerantProperties {
public:
    virtual ~RefrigerantProperties() = default;

    virtual double dewPressure(double T) = 0;
    virtual double bubblePressure(double T) = 0;
    virtual double dewTemperature(double p) = 0;
    virtual double bubbleTemperature(double p) = 0;
    virtual FluidState atTP(double T, double p) = 0;
    virtual FluidState atPH(double p, double h) = 0;
    virtual FluidState atPS(double p, double s) = 0;
};
