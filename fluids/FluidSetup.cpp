/*
 * Turns the set-up routine's inputs into a Fluid. The "|"-separated list is split into trimmed,
 * non-empty names, and only the first componentCount of them are used. One component gives a
 * PureFluid. Two or more give a Mixture built from the component models and the mixture file. Each
 * name is resolved with locateFile, and an empty path means not found. A file that parses but
 * cannot be built into a PureFluid is rethrown as FileUnreadable with its path.
 */
#include "fluids/FluidSetup.h"

#include "fluids/FileLookup.h"
#include "fluids/FluidError.h"
#include "fluids/FluidFile.h"
#include "fluids/Mixture.h"
#include "fluids/MixtureFile.h"
#include "fluids/PureFluid.h"

#include <vector>

namespace fluids {

namespace {

// A string of blanks only gives an empty string. For example, "  R32 \t" gives "R32".
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::unique_ptr<PureFluid> loadComponent(const std::string& name)
{
    const std::filesystem::path path = locateFile(name);
    if (path.empty())
        throw FluidError(FluidStatus::FileNotFound, "fluid file \"" + name + "\" not found");
    PureFluidModel model = loadFluidFile(path);
    try {
        // Building the PureFluid can fail after the file has read; that FluidError is rewrapped
        // here.
        return std::make_unique<PureFluid>(std::move(model));
    } catch (const FluidError& e) {
        // the file read, but its equation cannot give a saturation curve or a reference state
        throw FluidError(FluidStatus::FileUnreadable, std::string(e.what()) + " in fluid file " + path.string());
    }
}

} // namespace

std::unique_ptr<Fluid> setUpFluid(int componentCount, const std::string& fileList, const std::string& mixtureFile)
{
    if (componentCount < 1 || componentCount > maxComponents)
        throw FluidError(FluidStatus::BadComposition, "the number of components must be 1 to 20, not " + std::to_string(componentCount));
    std::vector<std::string> names;
    size_t start = 0;
    // The "<=" lets an empty last piece after a trailing "|" be read, and it is then dropped like
    // every empty piece. For example, "a||b|" gives a and b.
    while (start <= fileList.size()) {
        const size_t bar = fileList.find('|', start);
        const std::string name = trimmed(fileList.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (!name.empty())
            names.push_back(name);
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    if (int(names.size()) < componentCount)
        throw FluidError(FluidStatus::FileNotFound, "the fluid list names " + std::to_string(names.size()) + " files for " + std::to_string(componentCount) + " components");
    // Names beyond componentCount are ignored.
    names.resize(componentCount);

    if (componentCount == 1)
        return loadComponent(names[0]);
    // each component with its own default reference state and critical point, as a pure fluid
    std::vector<PureFluidModel> components;
    for (const std::string& name : names)
        components.push_back(loadComponent(name)->model());
    // The mixture file is looked up only for two or more components.
    const std::filesystem::path mixturePath = locateFile(mixtureFile);
    if (mixturePath.empty())
        throw FluidError(FluidStatus::FileNotFound, "mixture file \"" + mixtureFile + "\" not found");
    return std::make_unique<Mixture>(loadMixture(std::move(components), mixturePath));
}

} // namespace fluids
