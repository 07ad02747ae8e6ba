#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace fluids {

// A Chebyshev expansion of a smooth function on [a, b], fitted at the Chebyshev nodes.
class Chebyshev {
public:
    Chebyshev() = default;
    // Fits several functions at once from one vector-valued sampler (one call per node). The
    // nodes are sampled in order from b towards a, which lets a sampler continue from its
    // previous answer; a > b is allowed. With more nodes than degree + 1 the expansion is the
    // least-squares one over the nodes, which averages out noise in the samples.
    static std::vector<Chebyshev> fitMany(const std::function<std::vector<double>(double)>& f, double a, double b, int degree, int nodes = 0);

    double operator()(double x) const;
    double derivative(double x) const;
    // Three expansions of one degree on one interval at x, their recurrences side by side
    // (three times as fast as one after the other).
    static std::array<double, 3> valuesOfThree(const Chebyshev& f, const Chebyshev& g, const Chebyshev& h, double x);

private:
    Chebyshev(std::vector<double> c, double a, double b) : m_c(std::move(c)), m_a(a), m_b(b) {}
    std::vector<double> m_c;
    double m_a = 0;
    double m_b = 1;
};

} // namespace fluids
