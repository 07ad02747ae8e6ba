/*
 * Fits Chebyshev expansions to sampled functions and evaluates them and their derivative. fitMany
 * maps the cosine nodes onto [a, b], samples the vector-valued function once per node and builds
 * one expansion per output component. Evaluation maps x back onto [-1, 1] and runs the recurrence.
 */
#include "fluids/Chebyshev.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fluids {

std::vector<Chebyshev> Chebyshev::fitMany(const std::function<std::vector<double>(double)>& f, double a, double b, int degree, int nodes)
{
    // At least degree + 1 nodes, so the default nodes = 0 gives exactly degree + 1.
    const int n = std::max(nodes, degree + 1);
    std::vector<std::vector<double>> samples(n);
    for (int k = 0; k < n; ++k) {
        const double x = std::cos(std::numbers::pi * (k + 0.5) / n);
        samples[k] = f(0.5 * (a + b) + 0.5 * (b - a) * x);
    }
    std::vector<Chebyshev> fits;
    // The first sample's length sets how many expansions are fitted, and every sample is read at
    // each of those indices.
    for (size_t m = 0; m < samples[0].size(); ++m) {
        // the nodes' discrete orthogonality gives the least-squares coefficients directly
        std::vector<double> c(degree + 1, 0.0);
        for (int j = 0; j <= degree; ++j) {
            double sum = 0;
            for (int k = 0; k < n; ++k)
                sum += samples[k][m] * std::cos(std::numbers::pi * j * (k + 0.5) / n);
            c[j] = 2.0 * sum / n;
        }
        // The sum above gives twice the constant term, so halving c0 lets evaluation use c0 + sum
        // c_j T_j directly.
        c[0] *= 0.5;
        fits.push_back(Chebyshev(std::move(c), a, b));
    }
    return fits;
}

double Chebyshev::operator()(double x) const
{
    // Clenshaw's recurrence
    const double y = (2 * x - m_a - m_b) / (m_b - m_a);
    double b1 = 0, b2 = 0;
    // Runs from the top coefficient down to c1; c0 enters in the final step with y rather than 2y.
    for (size_t j = m_c.size() - 1; j >= 1; --j) {
        const double b0 = 2 * y * b1 - b2 + m_c[j];
        b2 = b1;
        b1 = b0;
    }
    return y * b1 - b2 + m_c[0];
}

std::array<double, 3> Chebyshev::valuesOfThree(const Chebyshev& f, const Chebyshev& g, const Chebyshev& h, double x)
{
    // f's interval and coefficient count are used for all three expansions.
    const double y = (2 * x - f.m_a - f.m_b) / (f.m_b - f.m_a);
    double f1 = 0, f2 = 0, g1 = 0, g2 = 0, h1 = 0, h2 = 0;
    for (size_t j = f.m_c.size() - 1; j >= 1; --j) {
        const double f0 = 2 * y * f1 - f2 + f.m_c[j];
        const double g0 = 2 * y * g1 - g2 + g.m_c[j];
        const double h0 = 2 * y * h1 - h2 + h.m_c[j];
        f2 = f1;
        f1 = f0;
        g2 = g1;
        g1 = g0;
        h2 = h1;
        h1 = h0;
    }
    return {y * f1 - f2 + f.m_c[0], y * g1 - g2 + g.m_c[0], y * h1 - h2 + h.m_c[0]};
}

double Chebyshev::derivative(double x) const
{
    // d/dx sum c_j T_j(y) = sum c_j j U_{j-1}(y) dy/dx
    const double y = (2 * x - m_a - m_b) / (m_b - m_a);
    // u0 and u1 start as U0 = 1 and U1 = 2y; each step adds j c_j U_{j-1}, then advances the
    // second-kind recurrence.
    double u0 = 1, u1 = 2 * y, sum = 0;
    for (size_t j = 1; j < m_c.size(); ++j) {
        sum += m_c[j] * j * u0;
        const double u2 = 2 * y * u1 - u0;
        u0 = u1;
        u1 = u2;
    }
    // 2 / (b - a) is dy/dx, turning the derivative in y back into one in x.
    return sum * 2 / (m_b - m_a);
}

} // namespace fluids
