#pragma once

#include "windows/common/inputs/SaturationProperties.h"

// The saturation properties through the program's shared refrigerant-property object: every
// call asks GetRefprop for the window's refrigerant afresh, which sets the object up only when
// the refrigerant changed. Faults of the object and the converter pass through.
class RefpropSaturationProperties : public SaturationProperties
{
public:
    explicit RefpropSaturationProperties(QString refrigerantKey);

    QString refrigerant() override;
    double dewPressure(double temperature) override;
    double saturationTemperature(double pressure, int quality) override;
    double enthalpy(double temperature, double pressure) override;
    double temperatureAtEnthalpy(double enthalpy, double pressure) override;

private:
    QString refrigerantKey_;
};
