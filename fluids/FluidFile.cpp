#include "fluids/FluidFile.h"

#include "fluids/FluidError.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace fluids {

namespace {

using nlohmann::json;

std::vector<double> numbers(const json& j, const char* key)
{
    return j.at(key).get<std::vector<double>>();
}

void readIdeal(const json& terms, IdealHelmholtz& ideal)
{
    for (const json& term : terms) {
        const std::string type = term.at("type");
        if (type == "lead" || type == "offset") {
            ideal.addLead(term.at("a1"), term.at("a2"));
        } else if (type == "log_tau") {
            ideal.addLogTau(term.at("a"));
        } else if (type == "power") {
            const auto n = numbers(term, "n"), t = numbers(term, "t");
            for (size_t i = 0; i < n.size(); ++i)
                ideal.addPower(n[i], t.at(i));
        } else if (type == "planck_einstein") {
            const auto n = numbers(term, "n"), theta = numbers(term, "theta");
            for (size_t i = 0; i < n.size(); ++i)
                ideal.addPlanckEinstein(n[i], theta.at(i));
        } else if (type == "cp0_polynomial") {
            const auto c = numbers(term, "c"), t = numbers(term, "t");
            for (size_t i = 0; i < c.size(); ++i)
                ideal.addCp0Term(c[i], t.at(i), term.at("T0"), term.at("Tr"));
        } else {
            throw FluidError(FluidStatus::FileUnreadable, "unknown ideal-gas term type \"" + type + "\"");
        }
    }
}

Ancillary readAncillary(const json& a)
{
    const std::string form = a.at("form");
    return Ancillary(form == "linear" ? Ancillary::Form::Linear : Ancillary::Form::Exponential, a.at("tau_factor"),
                     a.at("T_r"), a.at("reducing_value"), numbers(a, "n"), numbers(a, "t"));
}

} // namespace

void readResidual(const json& terms, ResidualHelmholtz& residual)
{
    for (const json& term : terms) {
        const std::string type = term.at("type");
        const auto n = numbers(term, "n"), t = numbers(term, "t"), d = numbers(term, "d");
        if (type == "power") {
            const auto l = numbers(term, "l");
            const auto m = term.contains("m") ? numbers(term, "m") : std::vector<double>(n.size(), 0.0);
            for (size_t i = 0; i < n.size(); ++i)
                residual.add(PowerTerm{n[i], t.at(i), int(d.at(i)), int(l.at(i)), m.at(i)});
        } else if (type == "gaussian") {
            const auto eta = numbers(term, "eta"), eps = numbers(term, "epsilon"), beta = numbers(term, "beta"), gamma = numbers(term, "gamma");
            for (size_t i = 0; i < n.size(); ++i)
                residual.add(GaussianTerm{n[i], t.at(i), int(d.at(i)), eta.at(i), eps.at(i), beta.at(i), gamma.at(i)});
        } else {
            throw FluidError(FluidStatus::FileUnreadable, "unknown residual term type \"" + type + "\"");
        }
    }
}

PureFluidModel loadFluidFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in)
        throw FluidError(FluidStatus::FileNotFound, "cannot open fluid file " + path.string());
    try {
        const json j = json::parse(in);
        PureFluidModel m;
        m.name = j.at("name");
        m.cas = j.at("cas");
        m.molarMass = j.at("molar_mass");
        m.R = j.at("gas_constant");
        m.Tr = j.at("reducing").at("T");
        m.rhor = j.at("reducing").at("rho");
        m.Tc = j.at("critical").at("T");
        m.pc = j.at("critical").at("p");
        m.rhoc = j.at("critical").at("rho");
        m.Tmin = j.at("limits").at("T_min");
        m.Tmax = j.at("limits").at("T_max");
        m.pmax = j.at("limits").at("p_max");
        const std::string reference = j.at("default_reference_state").at("kind");
        m.defaultReference = reference == "IIR" ? PureFluidModel::DefaultReference::IIR : PureFluidModel::DefaultReference::AsPublished;
        readIdeal(j.at("ideal"), m.alpha0);
        readResidual(j.at("residual"), m.alphar);
        const json& anc = j.at("ancillaries");
        m.ancillaryPressure = readAncillary(anc.at("vapour_pressure"));
        m.ancillaryLiquidDensity = readAncillary(anc.at("liquid_density"));
        m.ancillaryVapourDensity = readAncillary(anc.at("vapour_density"));
        return m;
    } catch (const nlohmann::json::exception& e) {
        throw FluidError(FluidStatus::FileUnreadable, "fluid file " + path.string() + " is not readable: " + e.what());
    }
}

} // namespace fluids
