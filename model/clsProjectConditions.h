#pragma once

#include <cstdint>

// The operating conditions of one selection, in the engine's units (°C, K, V, Hz, rpm,
// kW). Values are stored as given; the windows and the engine check them.
class clsProjectConditions
{
public:
    double TEvaporatingDew() const { return tEvaporatingDew_; }
    void setTEvaporatingDew(double value) { tEvaporatingDew_ = value; }
    double TCondensationDew() const { return tCondensationDew_; }
    void setTCondensationDew(double value) { tCondensationDew_ = value; }
    double SubCooling() const { return subCooling_; }
    void setSubCooling(double value) { subCooling_ = value; }
    // A difference in K (SuperHeatType 0) or the suction temperature in °C (1).
    double SuperHeat() const { return superHeat_; }
    void setSuperHeat(double value) { superHeat_ = value; }
    // Percent: 100, 75, 50 or 25.
    std::int32_t StepCapacity() const { return stepCapacity_; }
    void setStepCapacity(std::int32_t value) { stepCapacity_ = value; }
    std::int32_t SuperHeatType() const { return superHeatType_; }
    void setSuperHeatType(std::int32_t value) { superHeatType_ = value; }
    // -1 the model's default motor, 1 the full motor, 0 the small one.
    std::int32_t MotorSize() const { return motorSize_; }
    void setMotorSize(std::int32_t value) { motorSize_ = value; }
    double MotorVoltage() const { return motorVoltage_; }
    void setMotorVoltage(double value) { motorVoltage_ = value; }
    std::int32_t MotorHz() const { return motorHz_; }
    void setMotorHz(std::int32_t value) { motorHz_ = value; }
    std::int32_t MotorRPM() const { return motorRPM_; }
    void setMotorRPM(std::int32_t value) { motorRPM_ = value; }
    // The approach in K (EcoCalculateMode 1) or the wanted capacity in kW (2).
    double Eco() const { return eco_; }
    void setEco(double value) { eco_ = value; }
    // 0 no economizer calculation, 1 automatic, 2 from Eco.
    std::int32_t EcoCalculateMode() const { return ecoCalculateMode_; }
    void setEcoCalculateMode(std::int32_t value) { ecoCalculateMode_ = value; }
    double OilCooling() const { return oilCooling_; }
    void setOilCooling(double value) { oilCooling_ = value; }
    // 1 towards the compressor's own limit, 2 towards OilCooling, else none.
    std::int32_t OilCoolingCalculateMode() const { return oilCoolingCalculateMode_; }
    void setOilCoolingCalculateMode(std::int32_t value) { oilCoolingCalculateMode_ = value; }
    float InverterFrequency() const { return inverterFrequency_; }
    void setInverterFrequency(float value) { inverterFrequency_ = value; }

private:
    double tEvaporatingDew_ = 0.0;
    double tCondensationDew_ = 0.0;
    double subCooling_ = 0.0;
    double superHeat_ = 0.0;
    std::int32_t stepCapacity_ = 0;
    std::int32_t superHeatType_ = 0;
    std::int32_t motorSize_ = 0;
    double motorVoltage_ = 0.0;
    std::int32_t motorHz_ = 0;
    std::int32_t motorRPM_ = 0;
    double eco_ = 0.0;
    std::int32_t ecoCalculateMode_ = 0;
    double oilCooling_ = 0.0;
    std::int32_t oilCoolingCalculateMode_ = 0;
    float inverterFrequency_ = 0.0f;
};
