// Fluid and mixture files with one damaged number: set-up refuses them with a text that names
// the field (or what the equation fails to give), and nothing is ever computed on them.

#include "FluidTestData.h"
#include "RoutineCaller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <unistd.h>

namespace fluids::test {
namespace {

// The most negative finite double. Written in place of a coefficient, it keeps the file parseable
// while the equation can no longer give usable values.
const double hugeNegative = -std::numeric_limits<double>::max();

// field is a JSON pointer such as /residual/0/d/3. A null value removes the element it points to
// instead of replacing it.
struct Damage {
    const char* file;   // in data/Fluids
    const char* field;  // JSON pointer to the changed value
    nlohmann::json value;
    const char* expected; // part of the refusal text
};

// The committed file with one change, written to a folder of its own.
class DamagedFile {
public:
    // Parses the committed file, applies the single change and writes the result under the same
    // file name. The target is a fresh folder made by mkdtemp, so separate damages never share
    // files.
    explicit DamagedFile(const Damage& damage)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qx-fluid-XXXXXX").string();
        m_folder = mkdtemp(pattern.data());
        std::ifstream in(fluidFolder() / damage.file);
        nlohmann::json j = nlohmann::json::parse(in);
        const nlohmann::json::json_pointer pointer(damage.field);
        // Erasing uses the pointer's last token as an array index, so a null value only works with
        // pointers that end in an index.
        if (damage.value.is_null())
            j.at(pointer.parent_pointer()).erase(std::stoul(pointer.back()));
        else
            j.at(pointer) = damage.value;
        std::ofstream(path(damage.file)) << j.dump(1);
    }
    // Removes the folder and its contents when the object goes out of scope, whether the test
    // passed or not.
    ~DamagedFile() { std::filesystem::remove_all(m_folder); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

private:
    std::filesystem::path m_folder;
};

// The expected text is the damaged field in the dotted form the refusal uses. For the last two
// rows the damage shows only when the equation is evaluated, so the text names what failed
// instead: the saturation curve or the reference state.
const Damage pureDamages[] = {
    {"R1234zeE.json", "/residual/0/d/3", hugeNegative, "residual[0].d[3]"},
    {"R1234zeE.json", "/residual/0/l/5", 2.5, "residual[0].l[5]"},
    {"R1234zeE.json", "/residual/1/d/0", 17, "residual[1].d[0]"},
    // the array shortened by one: n keeps its length
    {"R32.json", "/ancillaries/vapour_pressure/t/5", nullptr, "ancillaries.vapour_pressure.t"},
    {"R134a.json", "/limits/T_min", 1.6e291, "limits.T_min"},
    {"R134a.json", "/limits/T_max", 300, "limits.T_max"},
    {"R22.json", "/critical/T", 0, "critical.T"},
    {"R290.json", "/gas_constant", 0, "gas_constant"},
    {"R290.json", "/molar_mass", -44, "molar_mass"},
    {"R22.json", "/residual/0/t/8", 1.575, "saturation curve"},
    {"R134a.json", "/ideal/1/a", hugeNegative, "reference state"},
};

class DamagedPureFluid : public ::testing::TestWithParam<Damage> {};

// After a refused set-up, the text must name both the field and the damaged file's path. Later
// saturation and flash calls must fail with a status and NaN results.
TEST_P(DamagedPureFluid, SetUpRefusesWithTheField)
{
    const DamagedFile damaged(GetParam());
    const std::string file = damaged.path(GetParam().file);
    RoutineCaller call;
    EXPECT_NE(call.setUp(file, 1), 0);
    EXPECT_NE(call.herr.find(GetParam().expected), std::string::npos) << call.herr;
    EXPECT_NE(call.herr.find(file), std::string::npos) << call.herr;
    // nothing is left set up to compute on
    const RoutineCaller::Saturation sat = call.satP(250, {1.0}, 2);
    EXPECT_NE(call.ierr, 0);
    EXPECT_TRUE(std::isnan(sat.T));
    const RoutineCaller::Flash tp = call.tp(250, 500, {1.0});
    EXPECT_NE(call.ierr, 0);
    EXPECT_TRUE(std::isnan(tp.h));
}

INSTANTIATE_TEST_SUITE_P(OneChange, DamagedPureFluid, ::testing::ValuesIn(pureDamages));

// Damaged mixture data is checked with R32, R125 and R134a as the components.
const Damage mixtureDamages[] = {
    {"hmx.bnc", "/departure_functions/0/d/0", 1e300, "departure_functions[0].d[0]"},
    {"hmx.bnc", "/departure_functions/0/l/1", -1, "departure_functions[0].l[1]"},
    {"hmx.bnc", "/pairs/0/beta_T", 0, "pairs[0].beta_T"},
    {"hmx.bnc", "/pairs/0/gamma_v", -1.0, "pairs[0].gamma_v"},
};

class DamagedMixtureFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedMixtureFile, SetUpRefusesWithTheField)
{
    const DamagedFile damaged(GetParam());
    RoutineCaller call;
    const std::string files = fluidFile("R32") + "|" + fluidFile("R125") + "|" + fluidFile("R134a") + "|";
    EXPECT_NE(call.setUp(files, 3, damaged.path(GetParam().file)), 0);
    EXPECT_NE(call.herr.find(GetParam().expected), std::string::npos) << call.herr;
}

INSTANTIATE_TEST_SUITE_P(OneChange, DamagedMixtureFile, ::testing::ValuesIn(mixtureDamages));

// Replaces the first occurrence of the text 351.255 with 1e400, which exceeds the double range, so
// reading the file must fail. The process id in the file name keeps concurrent runs apart.
TEST(DamagedFluidFile, NumberBeyondDoubleIsRefused)
{
    const auto file = std::filesystem::temp_directory_path() / ("qx-overflow-" + std::to_string(getpid()) + ".json");
    std::ifstream in(fluidFile("R32"));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    text.replace(text.find("351.255"), 7, "1e400");
    std::ofstream(file) << text;
    RoutineCaller call;
    EXPECT_NE(call.setUp(file.string(), 1), 0);
    EXPECT_NE(call.herr.find("not readable"), std::string::npos) << call.herr;
    std::filesystem::remove(file);
}

} // namespace
} // namespace fluids::test
