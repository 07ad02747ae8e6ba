/*
 * Evaluates the multi-fluid Helmholtz mixture model at a temperature, molar density and
 * composition. The constructor fixes the pair combining values Tij and vij once. Each evaluation
 * first calls reducing(x) to get Tr, vr and their composition derivatives, turns T and rho into
 * tau and delta, and then calls alphar for the residual part. properties adds the
 * composition-weighted ideal parts and hands both to propertiesFromHelmholtz. pressure and
 * fugacities use the same tau and delta, and fugacities also uses the per-component alphar
 * derivatives.
 */
#include "fluids/MixtureModel.h"

#include <cmath>
#include <utility>

namespace fluids {

MixtureModel::MixtureModel(std::vector<PureFluidModel> components, std::vector<std::vector<BinaryParameters>> binary,
                           std::vector<ResidualHelmholtz> departures)
    : m_components(std::move(components)), m_binary(std::move(binary)), m_departures(std::move(departures))
{
    // one molar gas constant for every composition (CODATA 2018), as the multi-fluid model needs
    m_R = 8.314462618;
    const int n = componentCount();
    m_Tij.assign(n, std::vector<double>(n, 0.0));
    m_vij.assign(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            m_Tij[i][j] = std::sqrt(m_components[i].Tr * m_components[j].Tr);
            const double s = std::cbrt(1 / m_components[i].rhor) + std::cbrt(1 / m_components[j].rhor);
            // For two components with rhor 2 each: cbrt(0.5) is 0.7937, so s is 1.5874, s cubed is
            // 4, and vij is 0.5, the pure vr, as it should be for identical components.
            m_vij[i][j] = s * s * s / 8;
        }
    }
}

double MixtureModel::molarMass(const double* x) const
{
    double m = 0;
    for (int i = 0; i < componentCount(); ++i)
        m += x[i] * m_components[i].molarMass;
    return m;
}

MixtureModel::Reducing MixtureModel::reducing(const double* x) const
{
    const int n = componentCount();
    Reducing r;
    for (int i = 0; i < n; ++i) {
        const double Ti = m_components[i].Tr, vi = 1 / m_components[i].rhor;
        // Diagonal part sum x_i^2 Y_i; the derivatives treat every x_k as independent (no
        // sum-to-one constraint), which fugacities relies on.
        r.Tr += x[i] * x[i] * Ti;
        r.vr += x[i] * x[i] * vi;
        r.dTr[i] += 2 * x[i] * Ti;
        r.dvr[i] += 2 * x[i] * vi;
    }
    // 2 x_i x_j beta gamma Y_ij (x_i + x_j) / (beta^2 x_i + x_j) for each pair
    auto addPair = [&](int i, int j, double beta, double gamma, double Yij, double& Y, Composition& dY) {
        const double b2 = beta * beta;
        const double den = b2 * x[i] + x[j];
        // With the positive beta the file reader requires, den is zero only when x_i = x_j = 0;
        // the term and its derivatives then vanish, and skipping avoids 0/0.
        if (den == 0)
            return;
        const double c = 2 * beta * gamma * Yij;
        const double f = (x[i] + x[j]) / den;
        Y += c * x[i] * x[j] * f;
        dY[i] += c * (x[j] * f + x[i] * x[j] * (1 - b2 * f) / den);
        dY[j] += c * (x[i] * f + x[i] * x[j] * (1 - f) / den);
    };
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const BinaryParameters& b = m_binary[i][j];
            addPair(i, j, b.betaT, b.gammaT, m_Tij[i][j], r.Tr, r.dTr);
            addPair(i, j, b.betaV, b.gammaV, m_vij[i][j], r.vr, r.dvr);
        }
    }
    return r;
}

HelmholtzDerivatives MixtureModel::alphar(double tau, double delta, const double* x, double* alphar_x) const
{
    const int n = componentCount();
    HelmholtzDerivatives a;
    for (int i = 0; i < n; ++i) {
        const HelmholtzDerivatives ai = m_components[i].alphar.evaluate(tau, delta);
        a += ai.scaled(x[i]);
        if (alphar_x)
            alphar_x[i] = ai.alpha;
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const BinaryParameters& b = m_binary[i][j];
            // A pair adds nothing when F is zero or it has no departure function, so its
            // evaluation is skipped.
            if (b.F == 0 || b.departure < 0)
                continue;
            const HelmholtzDerivatives d = m_departures[b.departure].evaluate(tau, delta);
            a += d.scaled(x[i] * x[j] * b.F);
            if (alphar_x) {
                // d(x_i x_j F alphar_ij)/dx_i is x_j F alphar_ij, and symmetrically for j.
                alphar_x[i] += x[j] * b.F * d.alpha;
                alphar_x[j] += x[i] * b.F * d.alpha;
            }
        }
    }
    return a;
}

StateProperties MixtureModel::properties(double T, double rho, const double* x) const
{
    const Reducing red = reducing(x);
    const double tau = red.Tr / T, delta = rho * red.vr;
    // Each component's ideal part at its own reduced variables; tau d/dtau is the same operator
    // (-T d/dT) whatever the reducing temperature, so the scaled derivatives simply add up.
    // Weighted by R_i/R so that a component keeps its own ideal-gas properties.
    double a = 0, tA = 0, ttA = 0;
    for (int i = 0; i < componentCount(); ++i) {
        // Absent components are skipped: x ln x tends to 0, but log(0) times 0 would give NaN.
        if (x[i] <= 0)
            continue;
        const PureFluidModel& c = m_components[i];
        const double ti = c.tau(T);
        const HelmholtzDerivatives a0 = c.alpha0.evaluate(ti, c.delta(rho));
        const double w = x[i] * c.R / m_R;
        a += w * a0.alpha + x[i] * std::log(x[i]);
        tA += w * ti * a0.alpha_tau;
        ttA += w * ti * ti * a0.alpha_tautau;
    }
    HelmholtzDerivatives ideal;
    ideal.alpha = a;
    // The summed tau_i d/dtau_i terms are divided by the mixture tau (squared for the second
    // derivative) to give derivatives with respect to that tau.
    ideal.alpha_tau = tA / tau;
    ideal.alpha_tautau = ttA / (tau * tau);
    ideal.alpha_delta = 1 / delta;
    ideal.alpha_deltadelta = -1 / (delta * delta);
    return propertiesFromHelmholtz(T, rho, tau, delta, m_R, molarMass(x), ideal, alphar(tau, delta, x, nullptr));
}

void MixtureModel::pressure(double T, double rho, const double* x, double& p, double& dpdrho) const
{
    const Reducing red = reducing(x);
    const double delta = rho * red.vr;
    const HelmholtzDerivatives ar = alphar(red.Tr / T, delta, x, nullptr);
    const double dAr = delta * ar.alpha_delta;
    // p = rho R T (1 + delta alphar_delta), and dp/drho = R T (1 + 2 delta alphar_delta + delta^2
    // alphar_deltadelta).
    p = rho * m_R * T * (1 + dAr);
    dpdrho = m_R * T * (1 + 2 * dAr + delta * delta * ar.alpha_deltadelta);
}

void MixtureModel::fugacities(double T, double rho, const double* x, double* lnf, double& p) const
{
    const int n = componentCount();
    const Reducing red = reducing(x);
    const double tau = red.Tr / T, delta = rho * red.vr;
    Composition ar_x{};
    const HelmholtzDerivatives ar = alphar(tau, delta, x, ar_x.data());
    double sumX_arx = 0, sumX_dTr = 0, sumX_dvr = 0;
    for (int k = 0; k < n; ++k) {
        sumX_arx += x[k] * ar_x[k];
        sumX_dTr += x[k] * red.dTr[k];
        sumX_dvr += x[k] * red.dvr[k];
    }
    const double dAr = delta * ar.alpha_delta, tAr = tau * ar.alpha_tau;
    for (int i = 0; i < n; ++i) {
        // n dTr/dn_i = dTr/dx_i - sum x_k dTr/dx_k, likewise for vr = 1/rhor
        const double ndTr = red.dTr[i] - sumX_dTr;
        const double ndvr = red.dvr[i] - sumX_dvr;
        // Composition enters n d(n alphar)/dn_i three ways: through delta via vr, through tau via
        // Tr, and directly through alphar_x; sumX_arx removes the mean of the explicit part.
        const double ndAlphar = dAr * (1 + ndvr / red.vr) + tAr * ndTr / red.Tr + ar_x[i] - sumX_arx;
        // The ln x_i term needs x_i > 0; a zero mole fraction gives -infinity.
        lnf[i] = std::log(x[i] * rho * m_R * T) + ar.alpha + ndAlphar;
    }
    p = rho * m_R * T * (1 + dAr);
}

} // namespace fluids
