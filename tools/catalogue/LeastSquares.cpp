/*
 * Fits polynomial coefficients to samples by weighted least squares and measures how far the
 * result strays from them. A Terms function turns a sample's two inputs into the value of each
 * term. weightedFit builds and solves one weighted row per sample, and fit repeats it while
 * reweighting towards the smallest worst deviation. evaluate and worstDeviation reproduce and
 * check the fitted values, so coefficients only make sense with the Terms function they were
 * fitted with.
 */
#include "tools/catalogue/LeastSquares.h"

#include <Eigen/Dense>

#include <cmath>
#include <stdexcept>

std::vector<double> capacityTerms(double S, double D)
{
    return {1, S, D, S * S, S * D, D * D, S * S * S, S * S * D, S * D * D, D * D * D};
}

std::vector<double> dischargeTerms(double S, double D)
{
    return {1, S, S * S, D, D * D, S * D, S * S * D, S * D * D, S * S * D * D};
}

std::vector<double> currentTerms(double P, double)
{
    return {1, P, P * P, P * P * P, P * P * P * P};
}

std::vector<double> quadraticTerms(double x, double)
{
    return {x * x, x, 1};
}

// The result is the dot product of the coefficients with the terms at (s, d): quadraticTerms with
// coefficients {2, 3, 4} at s = 1 gives 2 + 3 + 4 = 9.
double evaluate(const std::vector<double>& coefficients, const Terms& terms, double s, double d)
{
    const std::vector<double> t = terms(s, d);
    double sum = 0;
    for (size_t i = 0; i < t.size(); ++i)
        sum += coefficients[i] * t[i];
    return sum;
}

namespace {

// Each row is multiplied by the square root of its weight, so its squared residual counts with the
// weight itself. With relative, the row is also divided by the sample's magnitude, which turns the
// residual into a fraction of the value.
std::vector<double> weightedFit(const std::vector<Sample>& samples, const std::vector<double>& weights, const Terms& terms,
                                bool relative)
{
    if (samples.empty())
        throw std::runtime_error("a fit without samples");
    // The column count comes from a single call at (0, 0), so a Terms function must return the
    // same number of terms for every input.
    const Eigen::Index columns = static_cast<Eigen::Index>(terms(0, 0).size());
    const Eigen::Index rows = static_cast<Eigen::Index>(samples.size());
    if (rows < columns)
        throw std::runtime_error("a fit with fewer samples than coefficients");
    Eigen::MatrixXd a(rows, columns);
    Eigen::VectorXd b(rows);
    for (Eigen::Index r = 0; r < rows; ++r) {
        const Sample& sample = samples[static_cast<size_t>(r)];
        const double weight = std::sqrt(weights[static_cast<size_t>(r)]) * (relative ? 1 / std::abs(sample.value) : 1);
        const std::vector<double> t = terms(sample.s, sample.d);
        for (Eigen::Index c = 0; c < columns; ++c)
            a(r, c) = t[static_cast<size_t>(c)] * weight;
        b(r) = sample.value * weight;
    }
    // Scaling the columns keeps the cubic terms of temperatures near 70 C well conditioned.
    Eigen::VectorXd scale = a.colwise().norm().transpose();
    // An all-zero column keeps a scale of 1 so the division stays finite, and the rank check below
    // then rejects it.
    for (Eigen::Index c = 0; c < columns; ++c)
        if (scale(c) == 0)
            scale(c) = 1;
    const Eigen::MatrixXd scaled = a * scale.cwiseInverse().asDiagonal();
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(scaled);
    if (qr.rank() < columns)
        throw std::runtime_error("the samples do not determine every coefficient");
    // Solving for the scaled unknowns and dividing by the same norms recovers the coefficients of
    // the unscaled problem.
    const Eigen::VectorXd x = qr.solve(b).cwiseQuotient(scale);
    return std::vector<double>(x.data(), x.data() + x.size());
}

} // namespace

std::vector<double> fit(const std::vector<Sample>& samples, const Terms& terms, bool relative)
{
    // Lawson's iteration: reweighting the least squares by the deviations moves the solution
    // towards the smallest worst deviation, which is what a catalogue's tolerance is about.
    constexpr int rounds = 30;
    std::vector<double> weights(samples.size(), 1.0);
    std::vector<double> best = weightedFit(samples, weights, terms, relative);
    double bestWorst = worstDeviation(best, samples, terms, relative);
    for (int round = 0; round < rounds && bestWorst > 0; ++round) {
        const std::vector<double> current = weightedFit(samples, weights, terms, relative);
        double sum = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double deviation = std::abs(evaluate(current, terms, samples[i].s, samples[i].d) - samples[i].value);
            // Each weight is multiplied by that sample's current deviation, so samples that stay
            // badly fitted gain weight round after round.
            weights[i] *= relative ? deviation / std::abs(samples[i].value) : deviation;
            sum += weights[i];
        }
        if (!(sum > 0))
            break;
        // Normalising to a sum of 1 stops the weights from drifting towards zero over the rounds.
        // The 1e-12 floor keeps an exactly fitted sample from reaching zero, which no later
        // multiplication could undo.
        for (double& w : weights)
            w = std::max(w / sum, 1e-12);
        // The fit returned is the one with the smallest worst deviation seen, not the last one, so
        // a round that makes things worse is simply discarded.
        const double worst = worstDeviation(current, samples, terms, relative);
        if (worst < bestWorst) {
            bestWorst = worst;
            best = current;
        }
    }
    return best;
}

double worstDeviation(const std::vector<double>& coefficients, const std::vector<Sample>& samples, const Terms& terms,
                      bool relative)
{
    double worst = 0;
    for (const Sample& sample : samples) {
        const double deviation = std::abs(evaluate(coefficients, terms, sample.s, sample.d) - sample.value);
        worst = std::max(worst, relative ? deviation / std::abs(sample.value) : deviation);
    }
    return worst;
}
