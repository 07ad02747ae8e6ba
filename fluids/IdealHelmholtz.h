#pragma once

#include "fluids/HelmholtzDerivatives.h"

#include <vector>

namespace fluids {

// The ideal-gas part alpha0 = ln(delta) + a1 + a2 tau + c ln(tau) + sum n tau^t
//                           + sum n ln(1 - exp(-theta tau)).
// A heat-capacity polynomial integrated from a reference temperature, and a reference-state
// offset, are both exactly of this form and are folded into it when a fluid is loaded.
class IdealHelmholtz {
public:
    void addLead(double a1, double a2);
    void addLogTau(double a);
    void addPower(double n, double t);
    void addPlanckEinstein(double n, double theta);
    // cp0/R = c T^t, integrated from T0; tau = Tr/T
    void addCp0Term(double c, double t, double T0, double Tr);

    HelmholtzDerivatives evaluate(double tau, double delta) const;

private:
    struct Term {
        double n;
        double t;
    };
    double m_a1 = 0;
    double m_a2 = 0;
    double m_logTau = 0;
    std::vector<Term> m_power;
    std::vector<Term> m_planckEinstein;
};

} // namespace fluids
