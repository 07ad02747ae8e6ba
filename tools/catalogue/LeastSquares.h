#pragma once

#include <functional>
#include <vector>

// One sample of a fit: the inputs, the value to reproduce and its weight in the sum of squares.
struct Sample {
    double s = 0;
    double d = 0;
    double value = 0;
};

// The term sets of the catalogue's correlations, in the order the program evaluates them.
std::vector<double> capacityTerms(double S, double D);   // ten terms: 1, S, D, S2, SD, D2, S3, S2D, SD2, D3
std::vector<double> dischargeTerms(double S, double D);  // nine terms: 1, S, S2, D, D2, SD, S2D, SD2, S2D2
std::vector<double> currentTerms(double P, double);      // five terms: 1, P, P2, P3, P4
std::vector<double> quadraticTerms(double x, double);    // three terms: x2, x, 1

using Terms = std::function<std::vector<double>(double, double)>;

double evaluate(const std::vector<double>& coefficients, const Terms& terms, double s, double d);

// The coefficients minimising the sum of squared relative (relative = true) or absolute
// deviations over the samples. Throws when the samples cannot determine the coefficients.
std::vector<double> fit(const std::vector<Sample>& samples, const Terms& terms, bool relative);

// The largest deviation of the fitted values from the samples: relative (a fraction) or absolute.
double worstDeviation(const std::vector<double>& coefficients, const std::vector<Sample>& samples, const Terms& terms,
                      bool relative);
