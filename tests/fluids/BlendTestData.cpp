/*
 * Supplies the blends the tests use and builds each blend's mixture on demand. catalogueBlends
 * holds the fixed table and blend looks a name up in it. mixture sets up the fluid once per name
 * from the component files and hmx.bnc, then keeps it for the rest of the program. moleFractions
 * converts the table's mass fractions using that mixture's component molar masses.
 */
#include "BlendTestData.h"

#include "FluidTestData.h"

#include "fluids/FluidSetup.h"

#include <map>
#include <memory>

namespace fluids::test {

const std::vector<Blend>& catalogueBlends()
{
    static const std::vector<Blend> blends = {
        {"R404A", {"R125", "R143a", "R134a"}, {0.44, 0.52, 0.04}},
        {"R407C", {"R32", "R125", "R134a"}, {0.23, 0.25, 0.52}},
        {"R410A", {"R32", "R125"}, {0.5, 0.5}},
        {"R507A", {"R125", "R143a"}, {0.5, 0.5}},
        {"R448A", {"R32", "R125", "R1234yf", "R134a", "R1234zeE"}, {0.26, 0.26, 0.20, 0.21, 0.07}},
        {"R449A", {"R32", "R125", "R1234yf", "R134a"}, {0.243, 0.247, 0.253, 0.257}},
    };
    return blends;
}

const Blend& blend(const std::string& name)
{
    for (const Blend& b : catalogueBlends())
        if (name == b.name)
            return b;
    // An unknown name throws instead of returning, so a misspelt blend stops the test at once.
    throw std::invalid_argument("unknown blend " + name);
}

Mixture& mixture(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<Fluid>> loaded;
    auto& slot = loaded[name];
    if (!slot) {
        std::string list;
        for (const std::string& f : blend(name).files)
            list += fluidFile(f) + "|";
        slot = setUpFluid(int(blend(name).files.size()), list, (fluidFolder() / "hmx.bnc").string());
    }
    // The reference cast throws std::bad_cast if setUpFluid returned something other than a
    // Mixture.
    return dynamic_cast<Mixture&>(*slot);
}

Composition moleFractions(const std::string& name)
{
    Mixture& m = mixture(name);
    const Blend& b = blend(name);
    Composition x{};
    double moles = 0;
    // Computes x_i = (w_i/M_i) / sum of w_j/M_j. Entries past the blend's components stay zero.
    for (size_t i = 0; i < b.massFractions.size(); ++i)
        moles += b.massFractions[i] / m.componentMolarMass(int(i));
    for (size_t i = 0; i < b.massFractions.size(); ++i)
        x[i] = b.massFractions[i] / m.componentMolarMass(int(i)) / moles;
    return x;
}

} // namespace fluids::test
