#pragma once

#include "model/clsConvert.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <stdexcept>

class clsDatabase;

// The thermodynamic properties of one refrigerant, pure or blend, in the application's
// units. Initialize reads the refrigerant's component files and mass fractions from the
// catalogue and sets the property library up for it; every function converts its inputs
// into the library's units, calls one library routine and converts the result back.
//
// The library keeps one set-up for the whole process: the functions answer for the
// refrigerant of the latest Initialize of any object.
//
// Failures are raised as Fault (or clsConvert::Fault from a conversion), never returned as
// numbers: a library status other than 0, a refrigerant the catalogue does not know, a pair
// of inputs a function does not support.
class clsRefprop
{
public:
    class Fault : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr int MaxComponents = 20;

    clsConvert& Convert() { return convert_; }
    const clsConvert& Convert() const { return convert_; }

    // The folder put before every fluid file name and before the mixture file name.
    const QString& Fluidpath() const { return fluidpath_; }
    void setFluidpath(const QString& value) { fluidpath_ = value; }

    // The refrigerant code the object was set up for (the key of tRefrigeranti).
    const QString& Refrigerant() const { return refrigerant_; }
    void setRefrigerant(const QString& value) { refrigerant_ = value; }

    // Blank arguments keep Refrigerant and Fluidpath. Always true; failures are raised.
    bool Initialize(clsDatabase& oDatabase, std::int32_t eUnitsMEasure, const QString& vRefrigerant = QString(),
                    const QString& vFluidpath = QString());

    // The "|"-separated component file list and the reference-state mode (1 pure, 2 blend)
    // of the latest Initialize.
    const QString& ComponentFiles() const { return componentFiles_; }
    std::int32_t ReferenceStateMode() const { return referenceStateMode_; }

    // eQuality is the saturation phase flag: 1 bubble point, 2 dew point.
    // Saturation pressure at a temperature.
    double Pressure(double vTemperature, std::int32_t eQuality);
    // From pressure alone (saturation, eQuality), or pressure with entropy or enthalpy.
    double Temperature(double vValue1, std::int32_t eTypeUnit1, std::int32_t eQuality = 2, double vValue2 = 0,
                       std::int32_t eTypeUnit2 = PropertyCode::None);
    // From temperature and pressure, pressure and entropy, or temperature and entropy.
    double Enthalpy(double vValue1, std::int32_t eTypeUnit1, double vValue2, std::int32_t eTypeUnit2);
    // From temperature and pressure, or pressure and enthalpy.
    double Entropy(double vValue1, std::int32_t eTypeUnit1, double vValue2, std::int32_t eTypeUnit2);
    // From temperature and pressure, or the saturated vapour's density at a temperature or a
    // pressure alone. A vValue2 that is given but not a number, or given with eTypeUnit2 -1,
    // shows a message and gives 0.
    double Density(double vValue1, std::int32_t eTypeUnit1, std::int32_t eQuality = 2,
                   const QVariant& vValue2 = QVariant(), std::int32_t eTypeUnit2 = PropertyCode::None);

private:
    using Composition = std::array<double, MaxComponents>;

    struct SaturationState
    {
        double t = 0;
        double p = 0;
        double liquidDensity = 0;
        double vapourDensity = 0;
    };

    struct FlashState
    {
        double t = 0;
        double p = 0;
        double d = 0;
        double h = 0;
        double s = 0;
    };

    SaturationState saturationAtTemperature(double t, std::int32_t phase);
    SaturationState saturationAtPressure(double p, std::int32_t phase);
    FlashState temperaturePressureFlash(double t, double p);
    FlashState pressureEnthalpyFlash(double p, double h);
    FlashState pressureEntropyFlash(double p, double s);
    FlashState temperatureEntropyFlash(double t, double s);

    void readComponents(clsDatabase& database);
    double setUpLibrary(); // the molar mass of the set-up composition
    // errorText: the routine's error buffer, read only when the status is a failure.
    void checkStatus(const char* routine, std::int32_t status, const char* errorText) const;
    [[noreturn]] void unsupportedPair(const char* function, std::int32_t code1, std::int32_t code2) const;

    clsConvert convert_;
    QString fluidpath_;
    QString refrigerant_;
    QString componentFiles_;
    std::int32_t componentCount_ = 0;
    std::int32_t referenceStateMode_ = 1;
    Composition massFractions_{};
    Composition moleFractions_{};
};
