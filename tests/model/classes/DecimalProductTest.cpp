// Catalogue coefficients at 15 significant digits, scaled in exact decimal arithmetic: the
// same answer with or without factors of 1, signed zeros, subnormals and overflow.

#include "core/Numbers.h"
#include "model/DecimalProduct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(DecimalProduct, RoundsToFifteenDigitsAndMultipliesExactly)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    struct Case
    {
        double value;
        std::initializer_list<double> factors;
        double expected;
    };
    const Case cases[] = {
        {1.23456789012345678, {}, 1.23456789012346},
        {1.23456789012345678, {1.0}, 1.23456789012346},
        {-2.5e-7, {1.0, 1.0}, -2.5e-7},
        {3.3, {1.2}, 3.96},
        {0.1, {3.0}, 0.3},
        {-0.0021, {1.2}, -0.00252},
        {tiny, {}, tiny},
        {tiny, {1.0}, tiny},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimalProduct(c.value, c.factors), c.expected) << c.value;
}

TEST(DecimalProduct, ZeroIsPositiveAndOverflowIsRaised)
{
    EXPECT_FALSE(std::signbit(decimalProduct(-0.0)));
    EXPECT_FALSE(std::signbit(decimalProduct(-0.0, {1.2})));
    // the largest double rounds up beyond itself at 15 digits
    EXPECT_THROW(decimalProduct(std::numeric_limits<double>::max()), NumberOverflow);
    EXPECT_THROW(decimalProduct(std::numeric_limits<double>::max(), {1.0}), NumberOverflow);
    EXPECT_THROW(decimalProduct(1e300, {1e10}), NumberOverflow);
    EXPECT_THROW(decimalProduct(std::nan("")), NumberOverflow);
}

} // namespace
