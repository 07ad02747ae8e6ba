// The routine interface for a blend, called as the program calls it: a "|"-terminated list of
// component files and hmx.bnc, mass fractions to mole fractions, reference mode 2, and the
// phase flag of the saturation routines. The R407C values with 10 or more digits come from an
// independent implementation of the same mixture model: rows of check-values.csv (see README.md).

#include "BlendTestData.h"
#include "FluidTestData.h"
#include "RoutineCaller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fluids::test {
namespace {

constexpr double zeroCelsius = 273.15;

std::string fileList(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& n : names)
        list += fluidFile(n) + "|";
    return list;
}

std::string mixtureFile()
{
    return (fluidFolder() / "hmx.bnc").string();
}

class BlendRoutines : public ::testing::Test {
protected:
    RoutineCaller call;
    std::array<double, 20> z{};
    void SetUp() override
    {
        ASSERT_EQ(call.setUp(fileList({"R32", "R125", "R134a"}), 3, mixtureFile()), 0) << call.herr;
        ASSERT_EQ(call.setReference("DEF", 2), 0) << call.herr;
        std::array<double, 20> mass{0.23, 0.25, 0.52};
        double wmix = 0;
        XMOLEdll(mass.data(), z.data(), &wmix);
    }
};

TEST_F(BlendRoutines, MassFractionsBecomeMoleFractions)
{
    // the composition of R407C by mole
    EXPECT_NEAR(z[0], 0.381109419953993, 1e-9);
    EXPECT_NEAR(z[1], 0.179558888662016, 1e-9);
    EXPECT_NEAR(z[2], 0.439331691383991, 1e-9);
    EXPECT_EQ(z[3], 0.0);
    double wm = 0;
    WMOLdll(z.data(), &wm);
    EXPECT_NEAR(wm, 86.2036367986, 1e-8);
    // mass fractions that do not sum to 1 are normalised
    std::array<double, 20> doubled{0.46, 0.50, 1.04}, x{};
    double wmix = 0;
    XMOLEdll(doubled.data(), x.data(), &wmix);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(x[i], z[i], 1e-15);
    EXPECT_NEAR(wmix, 86.2036367986, 1e-8);
}

TEST_F(BlendRoutines, PhaseFlagSelectsBubbleOrDewPoint)
{
    const RoutineCaller::Saturation bubble = call.satT(zeroCelsius - 5, z, 1);
    ASSERT_EQ(call.ierr, 0) << call.herr;
    const RoutineCaller::Saturation dew = call.satT(zeroCelsius - 5, z, 2);
    EXPECT_NEAR(bubble.p / 100, 4.81046479104, 1e-7);
    EXPECT_NEAR(dew.p / 100, 3.85319575668, 1e-7);
    EXPECT_EQ(bubble.x[0], z[0]) << "the bubble point's liquid is the blend";
    EXPECT_GT(bubble.y[0], z[0]) << "its first vapour is rich in R32";
    EXPECT_EQ(dew.y[0], z[0]);
    EXPECT_LT(dew.x[0], z[0]);

    const RoutineCaller::Saturation bubbleAtP = call.satP(300, z, 1);
    const RoutineCaller::Saturation dewAtP = call.satP(300, z, 2);
    EXPECT_NEAR(bubbleAtP.T - zeroCelsius, -18.1862888542, 1e-6);
    EXPECT_NEAR(dewAtP.T - zeroCelsius, -11.6638644674, 1e-6);
    // the dew-point vapour density, as the program's Density asks for it, from either routine
    EXPECT_NEAR(dewAtP.rhoV, call.satT(dewAtP.T, z, 2).rhoV, 1e-9);
}

TEST_F(BlendRoutines, FlashesAnswerInLibraryUnits)
{
    const RoutineCaller::Flash suction = call.tp(zeroCelsius - 1.66386446741, 300, z);
    ASSERT_EQ(call.ierr, 0) << call.herr;
    EXPECT_NEAR(suction.D * 86.2036367986, 12.3390066806, 1e-6);
    EXPECT_EQ(suction.q, 998);
    const RoutineCaller::Flash ph = call.ph(300, suction.h, z);
    EXPECT_NEAR(ph.T, suction.T, 1e-8);
    const RoutineCaller::Flash ps = call.ps(300, suction.s, z);
    EXPECT_NEAR(ps.h, suction.h, 1e-6);
    const RoutineCaller::Flash ts = call.ts(suction.T, suction.s, z);
    EXPECT_NEAR(ts.p, 300, 1e-6);
    // evaporator inlet after throttling: two phases of their own compositions
    const RoutineCaller::Flash inlet = call.ph(300, 0.5 * (suction.h + call.tp(zeroCelsius - 30, 300, z).h), z);
    ASSERT_EQ(call.ierr, 0) << call.herr;
    EXPECT_GT(inlet.q, 0);
    EXPECT_LT(inlet.q, 1);
    EXPECT_LT(inlet.x[0], inlet.y[0]);
}

TEST(BlendRoutineSetUp, MissingDataIsRefusedWithAClearText)
{
    RoutineCaller call;
    // hmx.bnc holds no R22/R32 pair
    EXPECT_NE(call.setUp(fileList({"R22", "R32"}), 2, mixtureFile()), 0);
    EXPECT_NE(call.herr.find("R22/R32"), std::string::npos) << call.herr;
    EXPECT_NE(call.setUp(fileList({"R32", "R125"}), 2, "no-such-mixture-file.bnc"), 0);
    EXPECT_NE(call.herr.find("no-such-mixture-file.bnc"), std::string::npos) << call.herr;
    // a failed set-up leaves nothing to compute with
    std::array<double, 20> z{0.5, 0.5};
    const RoutineCaller::Saturation r = call.satT(250, z, 1);
    EXPECT_NE(call.ierr, 0);
    EXPECT_TRUE(std::isnan(r.p));
}

TEST(BlendRoutineSetUp, BadCompositionsGiveStatus)
{
    RoutineCaller call;
    ASSERT_EQ(call.setUp(fileList({"R32", "R125"}), 2, mixtureFile()), 0) << call.herr;
    for (const std::array<double, 20>& z : {std::array<double, 20>{0.5, -0.5}, std::array<double, 20>{0.0, 0.0},
                                            std::array<double, 20>{std::nan(""), 0.5}}) {
        const RoutineCaller::Flash r = call.tp(250, 100, z);
        EXPECT_NE(call.ierr, 0);
        EXPECT_FALSE(call.herr.empty());
        EXPECT_TRUE(std::isnan(r.h));
    }
}

} // namespace
} // namespace fluids::test
