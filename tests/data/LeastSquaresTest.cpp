/*
 * Tests the least-squares fitter and its term orders. A surface built from known coefficients must
 * be fitted back exactly, in the order capacityTerms lays its terms out. Both term functions are
 * pinned to explicit products of S and D. Samples that cannot fix every coefficient, or no samples
 * at all, must throw.
 */
#include "tools/catalogue/LeastSquares.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LeastSquares, RecoversAnExactCubicInTheProgramsTermOrder)
{
    // Ten coefficients, one for each capacityTerms product. The constant leads, and the small
    // cubic terms check that high powers of S near -40 do not swamp the fit.
    const std::vector<double> truth{40, 1.2, -0.5, 0.01, -0.02, 0.003, 1e-4, -2e-4, 3e-5, -1e-5};
    std::vector<Sample> samples;
    // The grid has 11 values of s (-40 to 10) and 9 values of d (20 to 60), so there are 99 exact
    // samples for 10 unknowns. Steps of 5 are exact in double, so the bounds are reached.
    for (double s = -40; s <= 10; s += 5)
        for (double d = 20; d <= 60; d += 5)
            samples.push_back({s, d, evaluate(truth, capacityTerms, s, d)});
    // Every value comes exactly from truth, so the error allowed is rounding alone: 1e-9 relative
    // to each coefficient, but never tighter than 1e-9 absolute.
    const std::vector<double> c = fit(samples, capacityTerms, true);
    for (size_t i = 0; i < truth.size(); ++i)
        EXPECT_NEAR(c[i], truth[i], 1e-9 * std::max(1.0, std::abs(truth[i]))) << "coefficient " << i + 1;
    EXPECT_LT(worstDeviation(c, samples, capacityTerms, true), 1e-12);
}

TEST(LeastSquares, DischargeTermsFollowTheEnginesOrder)
{
    // c1 + c2 S + c3 S2 + c4 D + c5 D2 + c6 S D + c7 S2 D + c8 S D2 + c9 S2 D2
    const std::vector<double> t = dischargeTerms(2, 3);
    // At S = 2 and D = 3 each entry is its product, so the order shows directly: 4 is S², 9 is D²,
    // 6 is S·D, 36 is S²·D².
    EXPECT_EQ(t, (std::vector<double>{1, 2, 4, 3, 9, 6, 12, 18, 36}));
    // The full cubic runs 1, S, D, S², S·D, D², S³, S²·D, S·D², D³, which is 8, 12, 18 and 27 for
    // the last four.
    EXPECT_EQ(capacityTerms(2, 3), (std::vector<double>{1, 2, 3, 4, 6, 9, 8, 12, 18, 27}));
}

TEST(LeastSquares, RefusesSamplesThatCannotDetermineTheCoefficients)
{
    // Every sample has D = 30 and a value equal to S, so the D columns only repeat multiples of
    // the constant column and the normal equations are singular.
    std::vector<Sample> line;
    for (double s = 0; s < 20; ++s)
        line.push_back({s, 30, s});
    EXPECT_THROW(fit(line, capacityTerms, false), std::runtime_error);
    // No samples at all must be refused in the same way.
    EXPECT_THROW(fit({}, capacityTerms, false), std::runtime_error);
}
