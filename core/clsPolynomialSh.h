#pragma once

#include <QString>

#include <array>

// The discharge-temperature correlation of a compressor: nine coefficients and the
// reference superheat they were fitted at. A name that is empty or "-" means none.
class clsPolynomialSh
{
public:
    double Sh() const { return sh_; }
    void setSh(double sh) { sh_ = sh; }

    double c(int index) const { return c_.at(static_cast<size_t>(index - 1)); } // 1..9
    void setC(int index, double value) { c_.at(static_cast<size_t>(index - 1)) = value; }

    const QString& Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

private:
    double sh_ = 0.0;
    std::array<double, 9> c_{};
    QString name_;
};
