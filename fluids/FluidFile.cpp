/*
 * Reads one JSON fluid file into a PureFluidModel. Every value is fetched through FileField, whose
 * accessors check and refuse what cannot be used. Within a term, the first array fixes the count
 * that the arrays after it are read with. Ideal-gas and residual term lists are walked entry by
 * entry and dispatched on their "type" string. Errors from the JSON library (bad syntax, wrong
 * value type) become FileUnreadable. FluidErrors raised while reading pass through unchanged, and
 * an unopenable path gives FileNotFound.
 */
#include "fluids/FluidFile.h"

#include "fluids/FluidError.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace fluids {

void readPowerTerms(const FileField& term, ResidualHelmholtz& residual)
{
    // n fixes the number of terms; t, d, l and m are read against n.size().
    const auto n = term["n"].numbers();
    const auto t = term["t"].numbers(n.size());
    // d and l are integer exponents capped at ResidualHelmholtz::maxExponent.
    const auto d = term["d"].exponents(n.size(), ResidualHelmholtz::maxExponent);
    const auto l = term["l"].exponents(n.size(), ResidualHelmholtz::maxExponent);
    // m is optional; without it every term gets m = 0.
    const auto m = term.contains("m") ? term["m"].numbers(n.size()) : std::vector<double>(n.size(), 0.0);
    for (size_t i = 0; i < n.size(); ++i)
        residual.add(PowerTerm{n[i], t[i], d[i], l[i], m[i]});
}

namespace {

// The terms accumulate into ideal in file order, and several entries of one type add up.
void readIdeal(const FileField& terms, IdealHelmholtz& ideal)
{
    for (size_t k = 0; k < terms.json().size(); ++k) {
        const FileField term = terms[k];
        const std::string type = term["type"].text();
        // "lead" and "offset" are the same form: both add to the constant and to the coefficient
        // of tau.
        if (type == "lead" || type == "offset") {
            ideal.addLead(term["a1"].number(), term["a2"].number());
        } else if (type == "log_tau") {
            ideal.addLogTau(term["a"].number());
        } else if (type == "power") {
            const auto n = term["n"].numbers();
            const auto t = term["t"].numbers(n.size());
            for (size_t i = 0; i < n.size(); ++i)
                ideal.addPower(n[i], t[i]);
        } else if (type == "planck_einstein") {
            const auto n = term["n"].numbers();
            const auto theta = term["theta"].numbers(n.size());
            for (size_t i = 0; i < n.size(); ++i)
                ideal.addPlanckEinstein(n[i], theta[i]);
        } else if (type == "cp0_polynomial") {
            const auto c = term["c"].numbers();
            const auto t = term["t"].numbers(c.size());
            // T0 and Tr apply to every coefficient of this polynomial.
            const double T0 = term["T0"].positive(), Tr = term["Tr"].positive();
            for (size_t i = 0; i < c.size(); ++i)
                ideal.addCp0Term(c[i], t[i], T0, Tr);
        } else {
            // The type field itself is refused, naming the string that was not recognised.
            term["type"].refuse("names an unknown ideal-gas term type \"" + type + "\"");
        }
    }
}

Ancillary readAncillary(const FileField& a)
{
    const std::string form = a["form"].text();
    const auto n = a["n"].numbers();
    // Any form other than "linear" becomes Exponential. tau_factor must be a JSON boolean,
    // otherwise the library's type error is caught below as FileUnreadable.
    return Ancillary(form == "linear" ? Ancillary::Form::Linear : Ancillary::Form::Exponential, a["tau_factor"].json().get<bool>(),
                     a["T_r"].positive(), a["reducing_value"].positive(), n, a["t"].numbers(n.size()));
}

void readResidual(const FileField& terms, ResidualHelmholtz& residual)
{
    for (size_t k = 0; k < terms.json().size(); ++k) {
        const FileField term = terms[k];
        const std::string type = term["type"].text();
        if (type == "power") {
            readPowerTerms(term, residual);
        } else if (type == "gaussian") {
            const auto n = term["n"].numbers();
            const auto t = term["t"].numbers(n.size());
            const auto d = term["d"].exponents(n.size(), ResidualHelmholtz::maxExponent);
            const auto eta = term["eta"].numbers(n.size()), eps = term["epsilon"].numbers(n.size());
            const auto beta = term["beta"].numbers(n.size()), gamma = term["gamma"].numbers(n.size());
            for (size_t i = 0; i < n.size(); ++i)
                residual.add(GaussianTerm{n[i], t[i], d[i], eta[i], eps[i], beta[i], gamma[i]});
        } else {
            term["type"].refuse("names an unknown residual term type \"" + type + "\"");
        }
    }
}

} // namespace

PureFluidModel loadFluidFile(const std::filesystem::path& path)
{
    // A missing or unreadable path ends here before any parsing.
    std::ifstream in(path);
    if (!in)
        throw FluidError(FluidStatus::FileNotFound, "cannot open fluid file " + path.string());
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        const FileField file(j, "fluid file " + path.string());
        PureFluidModel m;
        m.name = file["name"].text();
        m.cas = file["cas"].text();
        m.molarMass = file["molar_mass"].positive();
        m.R = file["gas_constant"].positive();
        m.Tr = file["reducing"]["T"].positive();
        m.rhor = file["reducing"]["rho"].positive();
        m.Tc = file["critical"]["T"].positive();
        m.pc = file["critical"]["p"].positive();
        m.rhoc = file["critical"]["rho"].positive();
        const FileField limits = file["limits"];
        m.Tmin = limits["T_min"].positive();
        // Written as a negated comparison so that a NaN also fails.
        if (!(m.Tmin < m.Tc))
            limits["T_min"].refuse("is not below the critical temperature");
        m.Tmax = limits["T_max"].positive();
        if (!(m.Tmax > m.Tc))
            limits["T_max"].refuse("is not above the critical temperature");
        m.pmax = limits["p_max"].positive();
        const std::string reference = file["default_reference_state"]["kind"].text();
        // Any reference kind other than "IIR" falls back to AsPublished.
        m.defaultReference = reference == "IIR" ? PureFluidModel::DefaultReference::IIR : PureFluidModel::DefaultReference::AsPublished;
        readIdeal(file["ideal"], m.alpha0);
        readResidual(file["residual"], m.alphar);
        const FileField anc = file["ancillaries"];
        // The three ancillaries give first estimates of saturation pressure and of the two phase
        // densities.
        m.ancillaryPressure = readAncillary(anc["vapour_pressure"]);
        m.ancillaryLiquidDensity = readAncillary(anc["liquid_density"]);
        m.ancillaryVapourDensity = readAncillary(anc["vapour_density"]);
        return m;
    } catch (const nlohmann::json::exception& e) {
        throw FluidError(FluidStatus::FileUnreadable, "fluid file " + path.string() + " is not readable: " + e.what());
    }
}

} // namespace fluids
