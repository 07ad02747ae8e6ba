// A fluid that remembers its recent answers: a repeated question is answered from memory with
// the identical answer, anything that differs in a bit (a value, the sign of a zero, the
// root flag, the composition) is asked anew, failures are never remembered, and only the last
// few questions are kept.

#include "fluids/FluidError.h"
#include "fluids/RecentAnswers.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace fluids::test {
namespace {

// Answers with the inputs it was given and counts what it was asked.
class CountingFluid : public Fluid {
public:
    int* asked;
    explicit CountingFluid(int* counter) : asked(counter) {}

    int componentCount() const override { return 2; }
    double componentMolarMass(int) const override { return 50; }
    SaturationResult saturationAtT(double T, std::span<const double> z, SaturationKind kind) override
    {
        return saturation(T, z, kind);
    }
    SaturationResult saturationAtP(double p, std::span<const double> z, SaturationKind kind) override
    {
        return saturation(p, z, kind);
    }
    FlashResult flashTP(double T, double p, std::span<const double> z) override { return answer(T, p, z); }
    FlashResult flashPH(double p, double h, std::span<const double> z) override
    {
        if (h < 0)
            throw FluidError(FluidStatus::StateOutOfRange, "no such state");
        return answer(p, h, z);
    }
    FlashResult flashPS(double p, double s, std::span<const double> z) override { return answer(p, s, z); }
    FlashResult flashTS(double T, double s, std::span<const double> z, bool lower) override
    {
        FlashResult r = answer(T, s, z);
        r.q = lower;
        return r;
    }

private:
    SaturationResult saturation(double given, std::span<const double> z, SaturationKind kind)
    {
        ++*asked;
        SaturationResult r;
        r.T = given;
        r.p = z[0] + int(kind);
        return r;
    }
    FlashResult answer(double a, double b, std::span<const double> z)
    {
        ++*asked;
        FlashResult r;
        r.T = a;
        r.p = b;
        r.x[0] = z[0];
        r.h = *asked; // tells a remembered answer from a new one
        return r;
    }
};

class RecentAnswers : public ::testing::Test {
protected:
    int asked = 0;
    std::unique_ptr<Fluid> fluid = rememberRecentAnswers(std::make_unique<CountingFluid>(&asked));
    const std::array<double, 2> z{0.3, 0.7};
    const std::array<double, 2> other{0.4, 0.6};
};

TEST_F(RecentAnswers, ARepeatedQuestionGetsTheIdenticalAnswerFromMemory)
{
    const FlashResult first = fluid->flashTP(300, 1000, z);
    fluid->flashPH(1000, 400, z); // another routine between them
    const FlashResult again = fluid->flashTP(300, 1000, z);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(again.h, first.h);
    EXPECT_EQ(fluid->saturationAtT(250, z, SaturationKind::Dew).p, fluid->saturationAtT(250, z, SaturationKind::Dew).p);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(fluid->componentCount(), 2);
    EXPECT_EQ(fluid->componentMolarMass(1), 50);
}

TEST_F(RecentAnswers, AnyDifferenceIsAskedAnew)
{
    fluid->flashPH(1000, 0.0, z);
    fluid->flashPH(1000, -0.0, z);
    fluid->flashPH(1000, 0.0, other);
    fluid->flashPS(1000, 0.0, z);
    fluid->flashTS(300, 5, z, true);
    fluid->flashTS(300, 5, z, false);
    fluid->saturationAtP(500, z, SaturationKind::Bubble);
    fluid->saturationAtP(500, z, SaturationKind::Dew);
    EXPECT_EQ(asked, 8);
}

TEST_F(RecentAnswers, FailuresAreNotRememberedAndOnlyTheLastFewAre)
{
    EXPECT_THROW(fluid->flashPH(1000, -1, z), FluidError);
    EXPECT_THROW(fluid->flashPH(1000, -1, z), FluidError);
    EXPECT_EQ(asked, 0);
    for (int i = 0; i < 9; ++i)
        fluid->flashTP(300 + i, 1000, z);
    fluid->flashTP(308, 1000, z); // the latest: remembered
    EXPECT_EQ(asked, 9);
    fluid->flashTP(300, 1000, z); // the first of nine: forgotten
    EXPECT_EQ(asked, 10);
}

} // namespace
} // namespace fluids::test
