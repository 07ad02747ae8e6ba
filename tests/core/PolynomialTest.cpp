/*
 * Tests a polynomial of up to ten coefficients in two variables, S and D. It covers when the
 * polynomial counts as usable, the order of its terms, single-precision temperature input, and
 * overflow raised as NumberOverflow.
 */
#include "core/clsPolynomial.h"
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Coefficients are set from position 1 upward in list order.
clsPolynomial polynomial(std::initializer_list<double> coefficients)
{
    clsPolynomial p;
    int i = 1;
    for (double c : coefficients)
        p.setC(i++, c);
    return p;
}

TEST(Polynomial, IsOkWhenCoefficientsDoNotAddUpToZero)
{
    // A polynomial is usable only when its coefficients do not add up to zero, so the default one
    // and {5, -5} are both refused. A single 1e-300 is enough.
    EXPECT_FALSE(clsPolynomial().isOK());
    EXPECT_TRUE(polynomial({1}).isOK());
    EXPECT_FALSE(polynomial({5, -5}).isOK()); // not the zero polynomial, yet not OK
    EXPECT_TRUE(polynomial({0, 0, 0, 0, 0, 0, 0, 0, 0, 1e-300}).isOK());
}

TEST(Polynomial, CalculateFollowsTheTermOrder)
{
    EXPECT_DOUBLE_EQ(polynomial({1}).Calculate(-40, 70), 1.0);
    // The terms run 1, S, D, S², SD, D², S³, S²D, SD², D³, so the seventh coefficient alone gives
    // (-10)³ = -1000.
    EXPECT_DOUBLE_EQ(polynomial({0, 0, 0, 0, 0, 0, 1}).Calculate(-10, 40), -1000.0);

    // Every term once, at S = -10, D = 40, by hand:
    // 1 + 2(-10) + 3(40) + 4(100) + 5(-400) + 6(1600) + 7(-1000) + 8(4000) + 9(-16000) + 10(64000)
    const double expected = 1 - 20 + 120 + 400 - 2000 + 9600 - 7000 + 32000 - 144000 + 640000;
    EXPECT_DOUBLE_EQ(polynomial({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).Calculate(-10, 40), expected);
}

TEST(Polynomial, TemperaturesArriveAsSinglePrecision)
{
    const clsPolynomial p = polynomial({0, 1});
    const double twoPointOne = 2.1;
    // 2.1 as a float widens to 2.0999999046325684, and the result equals that exactly, with no
    // rounding back to 2.1.
    EXPECT_EQ(p.Calculate(static_cast<float>(twoPointOne), 40), 2.0999999046325684);

    const clsPolynomial cube = polynomial({0, 0, 0, 0, 0, 0, 1});
    const double s = static_cast<float>(2.1);
    EXPECT_EQ(cube.Calculate(2.1f, 0), std::pow(s, 3));
}

TEST(Polynomial, OverflowIsRaised)
{
    // (1e30)³ × 1e300 is 1e390, beyond the double range, so the call throws instead of returning
    // infinity.
    EXPECT_THROW(polynomial({0, 0, 0, 0, 0, 0, 1e300}).Calculate(1e30f, 0), NumberOverflow);
}

} // namespace
