#pragma once

#include "fluids/FlashResult.h"
#include "fluids/PureFluidModel.h"
#include "fluids/ResidualHelmholtz.h"

#include <vector>

namespace fluids {

// The interaction of two components i < j in the order the mixture holds them.
struct BinaryParameters {
    double betaT = 1;
    double gammaT = 1;
    double betaV = 1;
    double gammaV = 1;
    double F = 0;
    int departure = -1; // index into the departure functions, -1 for none
};

// The multi-fluid Helmholtz mixture model (GERG-2008 form):
//   alpha = sum x_i (alpha0_i(rho/rhor_i, Tr_i/T) + ln x_i)
//         + sum x_i alphar_i(delta, tau) + sum_{i<j} x_i x_j F_ij alphar_ij(delta, tau),
// tau = Tr(x)/T, delta = rho/rhor(x), with the reducing functions of Kunz and Wagner (2012).
class MixtureModel {
public:
    MixtureModel(std::vector<PureFluidModel> components, std::vector<std::vector<BinaryParameters>> binary,
                 std::vector<ResidualHelmholtz> departures);

    int componentCount() const { return int(m_components.size()); }
    const PureFluidModel& component(int i) const { return m_components[i]; }
    double R() const { return m_R; }
    double molarMass(const double* x) const;

    struct Reducing {
        double Tr = 0;
        double vr = 0;    // 1/rhor
        Composition dTr{}; // dTr/dx_k, the x_k taken as independent
        Composition dvr{};
    };
    Reducing reducing(const double* x) const;

    // alphar at (tau, delta, x) and, when alphar_x is given, d alphar / d x_i at constant tau, delta.
    HelmholtzDerivatives alphar(double tau, double delta, const double* x, double* alphar_x) const;
    StateProperties properties(double T, double rho, const double* x) const;
    void pressure(double T, double rho, const double* x, double& p, double& dpdrho) const;
    // ln f_i = ln(x_i rho R T) + n d(n alphar)/dn_i (Kunz and Wagner 2012, appendix B), and p.
    void fugacities(double T, double rho, const double* x, double* lnf, double& p) const;

private:
    std::vector<PureFluidModel> m_components;
    std::vector<std::vector<BinaryParameters>> m_binary; // [i][j], i < j
    std::vector<ResidualHelmholtz> m_departures;
    double m_R = 0;
    std::vector<std::vector<double>> m_Tij; // sqrt(Tr_i Tr_j)
    std::vector<std::vector<double>> m_vij; // (vr_i^(1/3) + vr_j^(1/3))^3 / 8
};

} // namespace fluids
