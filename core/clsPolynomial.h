#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The cubic catalogue polynomial in evaporating (S) and condensing (D) dew temperature:
// c1 + c2·S + c3·D + c4·S² + c5·S·D + c6·D² + c7·S³ + c8·S²·D + c9·S·D² + c10·D³
class clsPolynomial
{
public:
    double c(int index) const { return c_.at(static_cast<size_t>(index - 1)); } // 1..10
    void setC(int index, double value) { c_.at(static_cast<size_t>(index - 1)) = value; }

    const QString& Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    std::uint8_t Load() const { return load_; }
    void setLoad(std::uint8_t load) { load_ = load; }

    // A polynomial whose coefficients add up to 0 counts as not found.
    bool isOK() const;

    // The temperatures travel as single precision, as the callers pass them; the terms
    // are summed in double in the order of the formula. A result beyond double range
    // raises NumberOverflow.
    double Calculate(float Ted, float Tcd) const;

private:
    std::array<double, 10> c_{};
    QString name_;
    std::uint8_t load_ = 0;
};
