#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

struct UnitRule;

// Property codes shared by the converter, the refrigerant-property object and their callers.
namespace PropertyCode {
constexpr std::int32_t None = -1; // no second input
constexpr std::int32_t Temperature = 0;
constexpr std::int32_t Pressure = 1;
constexpr std::int32_t Density = 2;
constexpr std::int32_t Enthalpy = 3;
constexpr std::int32_t Entropy = 4;
constexpr std::int32_t SpeedOfSound = 5;
constexpr std::int32_t Viscosity = 6;
constexpr std::int32_t ThermalConductivity = 7;
constexpr std::int32_t SpecificVolume = 8;
constexpr std::int32_t SurfaceTension = 9;
constexpr std::int32_t Count = 10;
} // namespace PropertyCode

// The fixed display conversions of clsConvert::ConvertValue.
namespace ConvertKind {
constexpr std::int32_t KilowattsToTons = 0;
constexpr std::int32_t KilogramsToPounds = 1;
constexpr std::int32_t CelsiusToFahrenheit = 2;
constexpr std::int32_t KelvinToFahrenheit = 3;
constexpr std::int32_t FahrenheitToCelsius = 4;
constexpr std::int32_t FahrenheitToKelvin = 5;
constexpr std::int32_t TonsToKilowatts = 8;
constexpr std::int32_t TonsToBtuPerHour = 9;
constexpr std::int32_t BtuPerHourToTons = 10;
} // namespace ConvertKind

// Converts property values between the property library's fixed units (K, kPa, mol/dm^3,
// J/mol, ...) and the application unit system the user works in (0 SI ... 4), and offers a
// few fixed display conversions. Doubles do not trap, so every arithmetic fault (a division
// by zero, a molar mass of 0 in a mass-based unit, a result out of range) is raised as Fault.
class clsConvert
{
public:
    class Fault : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // From the library's unit of the property to the application's unit. A whole number
    // from -9 999 999 to -9 999 900 is a library sentinel: "Undefined" is shown and the
    // value comes back unchanged. A code outside 0..9 shows "Set type Unit Value" and gives 0.
    double ConvertUnitsApp(double vValue, std::int32_t TypeUnit);
    // From the application's unit to the library's; a bad code shows "Set Unit type", gives 0.
    double ConvertUnitsRefprop(double vValue, std::int32_t TypeUnit);

    // Molar mass in g/mol; only molar <-> mass conversions use it.
    double wm() const { return wm_; }
    void setWm(double value) { wm_ = value; }

    QString Tunits() const { return appUnits_[PropertyCode::Temperature]; }
    void setTunits(const QString& name) { appUnits_[PropertyCode::Temperature] = name; }
    QString Punits() const { return appUnits_[PropertyCode::Pressure]; }
    void setPunits(const QString& name) { appUnits_[PropertyCode::Pressure] = name; }
    QString Dunits() const { return appUnits_[PropertyCode::Density]; }
    void setDunits(const QString& name) { appUnits_[PropertyCode::Density] = name; }
    QString Vunits() const { return appUnits_[PropertyCode::SpecificVolume]; }
    void setVunits(const QString& name) { appUnits_[PropertyCode::SpecificVolume] = name; }
    QString Hunits() const { return appUnits_[PropertyCode::Enthalpy]; }
    void setHunits(const QString& name) { appUnits_[PropertyCode::Enthalpy] = name; }
    QString Sunits() const { return appUnits_[PropertyCode::Entropy]; }
    void setSunits(const QString& name) { appUnits_[PropertyCode::Entropy] = name; }
    QString Wunits() const { return appUnits_[PropertyCode::SpeedOfSound]; }
    void setWunits(const QString& name) { appUnits_[PropertyCode::SpeedOfSound] = name; }
    QString Visunits() const { return appUnits_[PropertyCode::Viscosity]; }
    void setVisunits(const QString& name) { appUnits_[PropertyCode::Viscosity] = name; }
    QString Tcxunits() const { return appUnits_[PropertyCode::ThermalConductivity]; }
    void setTcxunits(const QString& name) { appUnits_[PropertyCode::ThermalConductivity] = name; }
    QString Stunits() const { return appUnits_[PropertyCode::SurfaceTension]; }
    void setStunits(const QString& name) { appUnits_[PropertyCode::SurfaceTension] = name; }

    // eUnitMeasure 0..4 writes that system's unit names; -1 (or any other number) keeps the
    // names. A given molar mass replaces wm.
    void Initialize(std::int32_t eUnitMeasure = -1, std::optional<double> vWm = std::nullopt);

    // The number only: the unit names stay as they are.
    std::int32_t UnitsMeasure() const { return unitsMeasure_; }
    void setUnitsMeasure(std::int32_t value) { unitsMeasure_ = value; }

    // Fixed display conversions: 0 kW->TR, 1 kg->lb, 2 C->F, 3 K->F, 4 F->C, 5 F->K,
    // 8 TR->kW, 9 TR->Btu/h, 10 Btu/h->TR; any other kind gives the value unchanged.
    double ConvertValue(double value, std::int32_t eConvertType) const;

private:
    // One property (letter T, P, D, H, S, W, U, K, N, M) from one unit name to another,
    // through the property's base unit. An empty target gives the value unchanged; a name
    // no table holds counts as the base unit.
    double ConvertUnit(double value, const QString& letter, const QString& sourceUnit,
                       const QString& targetUnit) const;
    // One unit name of one property, resolved: upper-cased, without a gauge or vacuum suffix
    // (which it remembers), and its rule. Kept by the names as given, valid until the next
    // call: resolving them anew for every property call was a large part of a calculation.
    struct UnitPass
    {
        QString letter;
        QString unitName;
        bool gauge = false;
        bool vacuum = false;
        bool density = false;
        const UnitRule* rule = nullptr;
        QString unit;
    };
    const UnitPass& resolvedPass(const QString& letter, const QString& unitName) const;
    double convertPass(double v, const UnitPass& pass, bool toBase) const;
    void initializeIfNeeded();

    bool initialized_ = false;
    std::int32_t unitsMeasure_ = 0;
    double wm_ = 0;
    std::array<QString, PropertyCode::Count> appUnits_; // by property code
    mutable std::vector<UnitPass> passes_;
};
