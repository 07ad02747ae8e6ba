#include "fluids/MixtureFile.h"

#include "fluids/FluidError.h"
#include "fluids/FluidFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace fluids {

MixtureModel loadMixture(std::vector<PureFluidModel> components, const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in)
        throw FluidError(FluidStatus::FileNotFound, "cannot open mixture file " + path.string());
    const int n = int(components.size());
    std::vector<std::vector<BinaryParameters>> binary(n, std::vector<BinaryParameters>(n));
    std::vector<ResidualHelmholtz> departures;
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        std::map<std::string, int> departureIndex;
        for (const auto& d : j.at("departure_functions")) {
            ResidualHelmholtz f;
            nlohmann::json terms = d;
            terms["type"] = "power";
            readResidual(nlohmann::json::array({terms}), f);
            departureIndex[d.at("name")] = int(departures.size());
            departures.push_back(std::move(f));
        }
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                bool found = false;
                for (const auto& pair : j.at("pairs")) {
                    const std::string cas1 = pair.at("cas1"), cas2 = pair.at("cas2");
                    const bool forward = cas1 == components[a].cas && cas2 == components[b].cas;
                    const bool reverse = cas1 == components[b].cas && cas2 == components[a].cas;
                    if (!forward && !reverse)
                        continue;
                    BinaryParameters& p = binary[a][b];
                    const double betaT = pair.at("beta_T"), betaV = pair.at("beta_v");
                    // the reducing functions are not symmetric in beta: the reverse order takes 1/beta
                    p.betaT = forward ? betaT : 1 / betaT;
                    p.betaV = forward ? betaV : 1 / betaV;
                    p.gammaT = pair.at("gamma_T");
                    p.gammaV = pair.at("gamma_v");
                    p.F = pair.at("F");
                    const std::string departure = pair.at("departure");
                    if (!departure.empty()) {
                        const auto it = departureIndex.find(departure);
                        if (it == departureIndex.end())
                            throw FluidError(FluidStatus::MixtureDataMissing, "departure function \"" + departure + "\" is missing in " + path.string());
                        p.departure = it->second;
                    }
                    found = true;
                    break;
                }
                if (!found)
                    throw FluidError(FluidStatus::MixtureDataMissing, "no interaction parameters for " + components[a].name + "/" + components[b].name + " in " + path.string());
            }
        }
    } catch (const nlohmann::json::exception& e) {
        throw FluidError(FluidStatus::FileUnreadable, "mixture file " + path.string() + " is not readable: " + e.what());
    }
    return MixtureModel(std::move(components), std::move(binary), std::move(departures));
}

} // namespace fluids
