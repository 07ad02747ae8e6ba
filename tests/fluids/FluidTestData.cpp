/*
 * Locates the fluid data folder and loads pure fluids for the tests. fluidFolder tries the source
 * tree's data/Fluids, then the program folder's Fluids, then a path relative to the working
 * directory. fluidFile appends .json to a name, and pureFluid loads each file once and keeps it.
 */
#include "FluidTestData.h"

#include "fluids/FluidFile.h"

#include <cstdlib>
#include <map>

namespace fluids::test {

std::filesystem::path fluidFolder()
{
    if (const char* source = std::getenv("QUENDRIX_SOURCE_DIR"))
        return std::filesystem::path(source) / "data" / "Fluids";
    if (const char* program = std::getenv("QUENDRIX_PROGRAM_DIR"))
        return std::filesystem::path(program) / "Fluids";
    return "data/Fluids";
}

std::string fluidFile(const std::string& name)
{
    return (fluidFolder() / (name + ".json")).string();
}

PureFluid& pureFluid(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<PureFluid>> loaded;
    auto& slot = loaded[name];
    if (!slot)
        slot = std::make_unique<PureFluid>(loadFluidFile(fluidFile(name)));
    return *slot;
}

} // namespace fluids::test
