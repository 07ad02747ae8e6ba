/*
 * Evaluates the ten-coefficient cubic in the two dew temperatures, and treats a polynomial whose
 * coefficients sum to zero as not found.
 */
#include "core/clsPolynomial.h"

#include "core/Numbers.h"

#include <cmath>

bool clsPolynomial::isOK() const
{
    double sum = 0.0;
    for (double coefficient : c_)
        sum += coefficient;
    return sum != 0.0;
}

double clsPolynomial::Calculate(float Ted, float Tcd) const
{
    const double S = Ted;
    const double D = Tcd;
    const double S2 = std::pow(S, 2), S3 = std::pow(S, 3);
    const double D2 = std::pow(D, 2), D3 = std::pow(D, 3);
    double result = c_[0] + c_[1] * S + c_[2] * D;
    result += c_[3] * S2;
    result += c_[4] * S * D;
    result += c_[5] * D2;
    result += c_[6] * S3;
    result += c_[7] * S2 * D;
    result += c_[8] * S * D2;
    result += c_[9] * D3;
    // An overflow in any term carries through the sum as inf or NaN, so one check at the end
    // catches it.
    if (!std::isfinite(result))
        throw NumberOverflow("Overflow");
    return result;
}
