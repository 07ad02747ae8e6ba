/*
 * Evaluates the cubic capacity polynomial and the biquadratic discharge correlation at S and D,
 * with coefficients numbered from 1. checked::finite turns an overflowing sum into an exception
 * instead of a returned infinity.
 */
#include "engine/PolynomialEvaluation.h"

#include "core/clsPolynomial.h"
#include "core/clsPolynomialSh.h"
#include "engine/CheckedArithmetic.h"

#include <cmath>

double capacityPolynomialValue(const clsPolynomial& p, double S, double D)
{
    const double S2 = std::pow(S, 2), S3 = std::pow(S, 3);
    const double D2 = std::pow(D, 2), D3 = std::pow(D, 3);
    return checked::finite(p.c(1) + p.c(2) * S + p.c(3) * D + p.c(4) * S2 + p.c(5) * S * D + p.c(6) * D2
                           + p.c(7) * S3 + p.c(8) * S2 * D + p.c(9) * S * D2 + p.c(10) * D3);
}

double dischargeCorrelationValue(const clsPolynomialSh& p, double S, double D)
{
    const double S2 = std::pow(S, 2);
    const double D2 = std::pow(D, 2);
    return checked::finite(p.c(1) + p.c(2) * S + p.c(3) * S2 + p.c(4) * D + p.c(5) * D2 + p.c(6) * S * D
                           + p.c(7) * S2 * D + p.c(8) * S * D2 + p.c(9) * S2 * D2);
}
