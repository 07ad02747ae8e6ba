#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The motor chosen for a selection, with its current polynomial in the absorbed power P:
// I = c1 + c2·P + c3·P² + c4·P³ + c5·P⁴.
class clsMotor
{
public:
    // fMotorId of the loaded row; -1 while no row was found.
    std::int32_t ID() const { return id_; }
    void setID(std::int32_t id) { id_ = id; }

    const QString& NominalPower() const { return nominalPower_; }
    void setNominalPower(const QString& power) { nominalPower_ = power; }

    std::int32_t Voltage() const { return voltage_; }
    void setVoltage(std::int32_t voltage) { voltage_ = voltage; }

    std::int32_t Phase() const { return phase_; }
    void setPhase(std::int32_t phase) { phase_ = phase; }

    double c(int index) const { return c_.at(static_cast<size_t>(index - 1)); } // 1..5
    void setC(int index, double value) { c_.at(static_cast<size_t>(index - 1)) = value; }

    std::int32_t Hz() const { return hz_; }
    void setHz(std::int32_t hz) { hz_ = hz; }

    // 1 the full motor, 0 the small one.
    std::int32_t MotorType() const { return motorType_; }
    void setMotorType(std::int32_t type) { motorType_ = type; }

    double Lra1() const { return lra1_; }
    void setLra1(double value) { lra1_ = value; }
    double Lra2() const { return lra2_; }
    void setLra2(double value) { lra2_ = value; }

    bool isVirtual() const { return id_ == 0; }
    bool isValid() const { return id_ >= 0; }

    // The chosen motor is the model's default one. Set by the loader and Clone only.
    bool isStandard() const { return isStandard_; }
    void setIsStandard(bool value) { isStandard_ = value; }

private:
    std::int32_t id_ = -1;
    QString nominalPower_;
    std::int32_t voltage_ = 0;
    std::int32_t phase_ = 0;
    std::array<double, 5> c_{};
    std::int32_t hz_ = 0;
    std::int32_t motorType_ = 0;
    double lra1_ = 0.0;
    double lra2_ = 0.0;
    bool isStandard_ = false;
};
