// The routine interface for a pure fluid: set-up and file look-up, units and reference state,
// the answers of every routine, and status, text and NaN outputs on every kind of failure.

#include "FluidTestData.h"
#include "RoutineCaller.h"

#include "fluids/FileLookup.h"
#include "tests/support/CLibraryLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace fluids::test {
namespace {

constexpr double zeroCelsius = 273.15;
// Mole fraction 1 in the first of the 20 slots that RoutineCaller passes; every other slot is
// zero.
const std::array<double, 20> pureComposition{1.0};

class PureRoutines : public ::testing::Test {
protected:
    RoutineCaller call;
    // Each test starts with R134a set up as a single component. The ASSERT ends the test if set-up
    // fails and prints the library's message.
    void SetUp() override { ASSERT_EQ(call.setUp(fluidFile("R134a"), 1), 0) << call.herr; }
};

TEST_F(PureRoutines, SetUpReferenceAndMolarMass)
{
    // After a successful set-up the blank-padded message trims to an empty string.
    EXPECT_EQ(call.herr, "");
    EXPECT_EQ(call.setReference("DEF", 1), 0) << call.herr;
    std::array<double, 20> mass{1.0}, mole{};
    double wmix = 0, wm = 0;
    // For a single component, mass fraction 1 must map to mole fraction 1. wmix must equal
    // 102.032, the value WMOLdll also returns.
    XMOLEdll(mass.data(), mole.data(), &wmix);
    EXPECT_EQ(mole[0], 1.0);
    EXPECT_NEAR(wmix, 102.032, 1e-9);
    WMOLdll(mole.data(), &wm);
    EXPECT_NEAR(wm, 102.032, 1e-9);
}

TEST_F(PureRoutines, AnswersInLibraryUnits)
{
    // 0 C saturation: the IIR reference, p in kPa, densities in mol/L
    const RoutineCaller::Saturation dew = call.satT(zeroCelsius, pureComposition, 2);
    // The saturation pressure at 0 C is expected to be 292.80 kPa to within 0.01 kPa.
    ASSERT_EQ(call.ierr, 0) << call.herr;
    EXPECT_NEAR(dew.p, 292.80, 0.01);
    // A bubble-side satP at the dew pressure must return 0 C, inverting satT.
    const RoutineCaller::Saturation bubble = call.satP(dew.p, pureComposition, 1);
    EXPECT_NEAR(bubble.T, zeroCelsius, 1e-9);
    EXPECT_EQ(bubble.x[0], 1.0);
    // A TP flash exactly on the saturation pressure gives saturated liquid. This follows the rule
    // tested in PureFlash.
    const RoutineCaller::Flash liquid = call.tp(zeroCelsius, dew.p, pureComposition);
    ASSERT_EQ(call.ierr, 0) << call.herr;
    EXPECT_EQ(liquid.q, 0);
    // The IIR values of 200 kJ/kg and 1 kJ/(kg K) times the molar mass give the molar results, for
    // example 200 * 102.032 = 20406.4.
    EXPECT_NEAR(liquid.h, 200 * 102.032, 1e-8);
    EXPECT_NEAR(liquid.s, 1 * 102.032, 1e-10);
    EXPECT_NEAR(liquid.D, bubble.rhoL, 1e-12);

    // At 20 C and 200 kPa the state lies on the vapour side, and each routine must invert the TP
    // answer.
    const RoutineCaller::Flash superheated = call.tp(zeroCelsius + 20, 200, pureComposition);
    const RoutineCaller::Flash ph = call.ph(200, superheated.h, pureComposition);
    const RoutineCaller::Flash ps = call.ps(200, superheated.s, pureComposition);
    const RoutineCaller::Flash ts = call.ts(superheated.T, superheated.s, pureComposition);
    for (const auto* r : {&ph, &ps}) {
        EXPECT_NEAR(r->T, superheated.T, 1e-9);
        EXPECT_NEAR(r->D, superheated.D, 1e-12);
        EXPECT_EQ(r->q, 998);
    }
    // TS has to find the pressure, so it is checked against the 200 kPa that the TP flash was
    // given.
    EXPECT_NEAR(ts.p, 200, 1e-7);
    EXPECT_NEAR(ts.h, superheated.h, 1e-7);
    EXPECT_GT(superheated.w, 100);
    EXPECT_GT(superheated.cp, superheated.cv);
}

TEST_F(PureRoutines, FailuresGiveStatusTextAndNaN)
{
    const double nan = std::nan("");
    struct Case {
        const char* what;
        std::function<RoutineCaller::Flash()> run;
    };
    // Each case breaks exactly one limit or feeds a NaN into one routine.
    const Case cases[] = {
        {"T below the triple point", [&] { return call.tp(150, 100, pureComposition); }},
        {"p above the limit", [&] { return call.tp(300, 1e6, pureComposition); }},
        {"NaN temperature", [&] { return call.tp(nan, 100, pureComposition); }},
        {"NaN enthalpy", [&] { return call.ph(100, nan, pureComposition); }},
        {"enthalpy beyond the upper limit", [&] { return call.ph(100, 1e7, pureComposition); }},
        {"negative pressure", [&] { return call.ps(-1, 100, pureComposition); }},
        {"T above the limit", [&] { return call.ts(1000, 100, pureComposition); }},
    };
    for (const Case& c : cases) {
        call.tp(300, 100, pureComposition); // leaves numbers behind that must not survive
        const RoutineCaller::Flash r = c.run();
        EXPECT_NE(call.ierr, 0) << c.what;
        EXPECT_FALSE(call.herr.empty()) << c.what;
        // Failure must show in all three channels: a nonzero status, a message, and NaN outputs.
        EXPECT_TRUE(std::isnan(r.D) && std::isnan(r.h + r.s) && std::isnan(r.x[0])) << c.what;
    }
    // 400 K is above R134a's critical temperature of 374.21 K, so the message must mention it.
    const RoutineCaller::Saturation above = call.satT(400, pureComposition, 1);
    EXPECT_NE(call.ierr, 0);
    EXPECT_NE(call.herr.find("critical"), std::string::npos) << call.herr;
    EXPECT_TRUE(std::isnan(above.p));
    call.satP(100, pureComposition, 3);
    // Phase flags 1 and 2 are accepted elsewhere in this file, while 3 must be refused.
    EXPECT_NE(call.ierr, 0) << "phase flag 3";
    // The reference code "NBP" with mode 1 must be refused.
    EXPECT_NE(call.setReference("NBP", 1), 0);
}

TEST(PureRoutineSetUp, FileNamesAreFoundAsTheCatalogueWritesThem)
{
    RoutineCaller call;
    // File names are resolved against the program folder. Pointing it at the parent of the fluid
    // folder makes "fluids/..." names resolve. It is cleared again at the end so later tests are
    // unaffected.
    setProgramFolder(fluidFolder().parent_path());
    // backslash separator, other letter case, trailing "|" and blanks
    EXPECT_EQ(call.setUp("fluids\\r134A.JSON", 1), 0) << call.herr;
    EXPECT_EQ(call.setUp(" Fluids/R32.json |", 1), 0) << call.herr;
    const RoutineCaller::Saturation r32 = call.satT(zeroCelsius, pureComposition, 1);
    // Saturation at 0 C is near 813.1 kPa, not the 292.80 kPa of R134a. This shows the second
    // set-up replaced the first fluid.
    EXPECT_NEAR(r32.p, 813.1, 0.5) << "R32 is the fluid now";
    setProgramFolder({});
}

// Under a Turkish locale the C library's small "I" is not "i": the names still match, in ASCII.
TEST(PureRoutineSetUp, FileNamesMatchInAsciiUnderATurkishLocale)
{
    const CLibraryLocale turkish("tr_TR.UTF-8");
    // The test stops here if the locale cannot be made active.
    ASSERT_TRUE(turkish.active());
    RoutineCaller call;
    setProgramFolder(fluidFolder().parent_path());
    // The upper-case "I" in "FLUIDS" lower-cases to a dotless letter under Turkish rules, so only
    // an ASCII comparison matches.
    EXPECT_EQ(call.setUp("FLUIDS\\R1234YF.JSON", 1), 0) << call.herr;
    setProgramFolder({});
}

TEST(PureRoutineSetUp, BadFilesAndMissingSetUpAreReported)
{
    RoutineCaller call;
    // A missing file fails set-up, and the message must name the file.
    EXPECT_NE(call.setUp("no-such-fluid.json", 1), 0);
    EXPECT_NE(call.herr.find("no-such-fluid.json"), std::string::npos) << call.herr;
    // a failed set-up leaves no fluid behind
    const RoutineCaller::Saturation r = call.satT(250, pureComposition, 1);
    // With no fluid loaded, saturation fails and WMOLdll gives NaN instead of a stale molar mass.
    EXPECT_NE(call.ierr, 0);
    EXPECT_TRUE(std::isnan(r.p));
    double wm = 0;
    std::array<double, 20> x{1.0};
    WMOLdll(x.data(), &wm);
    EXPECT_TRUE(std::isnan(wm));

    const auto broken = std::filesystem::temp_directory_path() / "quendrix-broken-fluid.json";
    // Writes a truncated JSON object, which must be reported as not readable.
    std::ofstream(broken) << "{ \"name\": ";
    EXPECT_NE(call.setUp(broken.string(), 1), 0);
    EXPECT_NE(call.herr.find("not readable"), std::string::npos) << call.herr;
    std::filesystem::remove(broken);
    // A component count of 0 is refused. A count of 2 is refused when only one file is named.
    EXPECT_NE(call.setUp(fluidFile("R134a"), 0), 0);
    EXPECT_NE(call.setUp(fluidFile("R134a"), 2), 0) << "two components, one file";
}

} // namespace
} // namespace fluids::test
