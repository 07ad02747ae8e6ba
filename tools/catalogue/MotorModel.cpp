/*
 * Models the current of a 400 V three-phase motor against its absorbed power, and picks standard
 * motor sizes. designMotor fits an analytic current curve with fit and currentTerms, while the
 * inverter functions use a quadratic power factor instead.
 */
#include "tools/catalogue/MotorModel.h"

#include "tools/catalogue/LeastSquares.h"
#include "tools/catalogue/NumberText.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double voltage = 400;
constexpr double magnetisingShare = 0.35; // magnetising current against the rated active current

double activeCurrent(double power)
{
    return power * 1000 / (std::sqrt(3.0) * voltage);
}

} // namespace

double standardMotorSize(double power)
{
    static constexpr std::array<double, 24> sizes{1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 9.2, 11, 15, 18.5, 22,
                                                  30, 37, 45, 55, 75, 90, 110, 132, 160, 200, 250, 315};
    // The first size at or above the power wins: 12 kW gives 15 kW.
    for (double size : sizes)
        if (size >= power)
            return size;
    throw std::runtime_error("no standard motor delivers " + numberText(power) + " kW");
}

MotorData designMotor(double nominalPower, int startMode)
{
    MotorData m;
    m.nominalPower = nominalPower;
    const double ratedInput = nominalPower / motorEfficiency;
    // For a 10 kW shaft the input is about 11.1 kW, the active current about 16.0 A and the
    // magnetising current about 5.6 A, which the lambda adds in quadrature.
    const double magnetising = magnetisingShare * activeCurrent(ratedInput);
    const auto current = [&](double p) { return std::hypot(activeCurrent(p), magnetising); };
    std::vector<Sample> samples;
    for (int i = 1; i <= 30; ++i) {
        // Thirty samples span 5 % to 150 % of the rated input.
        const double p = ratedInput * 1.5 * i / 30;
        samples.push_back({p, 0, current(p)});
    }
    m.current = fit(samples, currentTerms, false);
    m.worstCurrentFitError = worstDeviation(m.current, samples, currentTerms, false);
    // Full-load current is taken at 110 % of rated input and rounded to 0.1 A. The reduced-start
    // current stays 0 unless startMode is 1 or 2.
    m.fullLoadCurrent = std::round(current(ratedInput * 1.1) * 10) / 10;
    m.lockedRotorCurrent1 = std::round(m.fullLoadCurrent * 6.5);
    if (startMode == 1)
        m.lockedRotorCurrent2 = std::round(m.lockedRotorCurrent1 / 3);
    else if (startMode == 2)
        m.lockedRotorCurrent2 = std::round(m.lockedRotorCurrent1 * 0.6);
    return m;
}

std::vector<double> inverterPowerFactor(double ratedPower)
{
    // 0.92 at the rated power, falling towards 0.62 at no load.
    const double drop = 0.30;
    // At P = ratedPower the terms give -0.30 + 0.60 + 0.62 = 0.92, and the slope there is zero, so
    // that is the peak.
    return {-drop / (ratedPower * ratedPower), 2 * drop / ratedPower, 0.92 - drop};
}

double inverterCurrent(double power, const std::vector<double>& powerFactor)
{
    const double pf = powerFactor[0] * power * power + powerFactor[1] * power + powerFactor[2];
    return power * 1000 / (std::sqrt(3.0) * pf * voltage);
}

std::string nominalPowerText(double nominalPower)
{
    return numberText(nominalPower) + " kW";
}
