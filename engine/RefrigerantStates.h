#pragma once

#include <QString>

class clsRefprop;

// The property calls of the calculation, each with the arguments the calculation
// passes to the shared refrigerant object (unit system 0: °C, bar, kg/m³, kJ/kg,
// kJ/(kg·K)). A failing call of the property library raises; so does a result that
// is not a finite number.
class RefrigerantStates
{
public:
    explicit RefrigerantStates(clsRefprop& refprop) : refprop_(refprop) {}

    double dewPressure(double temperature) const;          // Pressure(T, 2)
    double bubbleTemperature(double pressure) const;       // Temperature(P, 1, 1)
    double dewTemperature(double pressure) const;          // Temperature(P, 1, 2)
    double enthalpy(double temperature, double pressure) const;     // Enthalpy(T, 0, P, 1)
    double entropy(double temperature, double pressure) const;      // Entropy(T, 0, P, 1)
    double density(double temperature, double pressure) const;      // Density(T, 0, 2, P, 1)
    double dewDensity(double pressure) const;                       // Density(P, 1, 2)
    double temperatureFromEnthalpy(double pressure, double enthalpy) const;  // Temperature(P, 1, 2, h, 3)
    double temperatureFromEntropy(double pressure, double entropy) const;    // Temperature(P, 1, 2, s, 4)
    double enthalpyFromEntropy(double pressure, double entropy) const;       // Enthalpy(P, 1, s, 4)
    double entropyFromEnthalpy(double pressure, double enthalpy) const;      // Entropy(P, 1, h, 3)
    // The saturated liquid at a pressure: the flash at the bubble temperature, which the
    // property library answers with the liquid side of the line.
    double saturatedLiquidEnthalpy(double pressure) const;

    QString refrigerant() const;
    QString Tunits() const;
    QString Punits() const;
    QString Hunits() const;
    QString Sunits() const;
    QString Dunits() const;

    clsRefprop& refprop() const { return refprop_; }

private:
    clsRefprop& refprop_;
};
