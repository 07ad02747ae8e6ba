#pragma once

#include <vector>

namespace fluids {

// An estimating equation for a saturation quantity (pressure or a density) against
// temperature, theta = 1 - T/Tr. Only ever a starting value for the exact solution.
class Ancillary {
public:
    enum class Form { Exponential, Linear };

    Ancillary() = default;
    Ancillary(Form form, bool tauFactor, double Tr, double reducingValue, std::vector<double> n, std::vector<double> t);

    double operator()(double T) const;
    double Tr() const { return m_Tr; }

private:
    Form m_form = Form::Linear;
    bool m_tauFactor = false;
    double m_Tr = 0;
    double m_reducingValue = 0;
    std::vector<double> m_n;
    std::vector<double> m_t;
};

} // namespace fluids
