/*
 * Evaluates a saturation estimate: theta is clamped at zero, so any T at or above Tr gives the
 * reducing value alone. The sum of n_i theta^t_i is used linearly or as an exponent, scaled by
 * Tr/T when tauFactor is set.
 */
#include "fluids/Ancillary.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fluids {

Ancillary::Ancillary(Form form, bool tauFactor, double Tr, double reducingValue, std::vector<double> n, std::vector<double> t)
    : m_form(form), m_tauFactor(tauFactor), m_Tr(Tr), m_reducingValue(reducingValue), m_n(std::move(n)), m_t(std::move(t))
{
}

double Ancillary::operator()(double T) const
{
    const double theta = std::max(1 - T / m_Tr, 0.0);
    double sum = 0;
    for (size_t i = 0; i < m_n.size(); ++i)
        sum += m_n[i] * std::pow(theta, m_t[i]);
    if (m_form == Form::Linear)
        return m_reducingValue * (1 + sum);
    return m_reducingValue * std::exp(m_tauFactor ? m_Tr / T * sum : sum);
}

} // namespace fluids
