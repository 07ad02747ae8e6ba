/*
 * Reads a JSON mixture file and builds a MixtureModel from it. The named departure functions are
 * read first. Then, for each pair of components a < b, the first "pairs" entry whose two CAS
 * numbers match the pair in either order is found. Its reducing parameters, weight F and optional
 * departure-function index go into the upper triangle of the binary table. A missing pair or an
 * unknown departure name raises MixtureDataMissing. JSON library errors become FileUnreadable.
 */
#include "fluids/MixtureFile.h"

#include "fluids/FileField.h"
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
    // Each entry starts with the BinaryParameters defaults (beta and gamma 1, F 0, no departure);
    // only [a][b] with a < b is filled below, so the diagonal and lower triangle keep those
    // defaults.
    std::vector<std::vector<BinaryParameters>> binary(n, std::vector<BinaryParameters>(n));
    std::vector<ResidualHelmholtz> departures;
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        const FileField file(j, "mixture file " + path.string());
        std::map<std::string, int> departureIndex;
        const FileField functions = file["departure_functions"];
        // A departure name that appears twice maps to the later function, because the map entry is
        // overwritten.
        for (size_t k = 0; k < functions.json().size(); ++k) {
            ResidualHelmholtz f;
            readPowerTerms(functions[k], f);
            departureIndex[functions[k]["name"].text()] = int(departures.size());
            departures.push_back(std::move(f));
        }
        const FileField pairs = file["pairs"];
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                bool found = false;
                // The break after a match means only the first matching entry counts; later
                // duplicates of the same pair, in either order, are ignored.
                for (size_t k = 0; k < pairs.json().size(); ++k) {
                    const FileField pair = pairs[k];
                    const std::string cas1 = pair["cas1"].text(), cas2 = pair["cas2"].text();
                    const bool forward = cas1 == components[a].cas && cas2 == components[b].cas;
                    const bool reverse = cas1 == components[b].cas && cas2 == components[a].cas;
                    if (!forward && !reverse)
                        continue;
                    BinaryParameters& p = binary[a][b];
                    const double betaT = pair["beta_T"].positive(), betaV = pair["beta_v"].positive();
                    // the reducing functions are not symmetric in beta: the reverse order takes 1/beta
                    p.betaT = forward ? betaT : 1 / betaT;
                    p.betaV = forward ? betaV : 1 / betaV;
                    p.gammaT = pair["gamma_T"].positive();
                    p.gammaV = pair["gamma_v"].positive();
                    p.F = pair["F"].number();
                    const std::string departure = pair["departure"].text();
                    // An empty name leaves departure at -1, so alphar skips this pair's departure
                    // term.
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
        // The library's message is appended so the failing key or parse position is reported.
        throw FluidError(FluidStatus::FileUnreadable, "mixture file " + path.string() + " is not readable: " + e.what());
    }
    return MixtureModel(std::move(components), std::move(binary), std::move(departures));
}

} // namespace fluids
