#pragma once

#include "fluids/Ancillary.h"
#include "fluids/IdealHelmholtz.h"
#include "fluids/ResidualHelmholtz.h"
#include "fluids/StateProperties.h"

#include <string>

namespace fluids {

// One pure fluid's equation of state, alpha(tau, delta) = alpha0 + alphar with
// tau = Tr/T and delta = rho/rhor, plus its data: limits, critical point, ancillaries.
struct PureFluidModel {
    enum class DefaultReference { IIR, AsPublished };

    std::string name;
    std::string cas;
    double molarMass = 0; // g/mol
    double R = 0;         // J/(mol K)
    double Tr = 0;        // K
    double rhor = 0;      // mol/L
    double Tc = 0;        // K    (the published critical point when read; a PureFluid
    double pc = 0;        // kPa   replaces it by the equation's own, where saturation ends)
    double rhoc = 0;      // mol/L
    double Tmin = 0;      // K (triple point)
    double Tmax = 0;      // K
    double pmax = 0;      // kPa
    DefaultReference defaultReference = DefaultReference::IIR;
    IdealHelmholtz alpha0;
    ResidualHelmholtz alphar;
    Ancillary ancillaryPressure;
    Ancillary ancillaryLiquidDensity;
    Ancillary ancillaryVapourDensity;

    double tau(double T) const { return Tr / T; }
    double delta(double rho) const { return rho / rhor; }
    StateProperties properties(double T, double rho) const;
    // Pressure and its slope dp/drho at constant T.
    void pressure(double T, double rho, double& p, double& dpdrho) const;
    // Moves h by dh and s by ds everywhere (a new reference state).
    void shiftReference(double dh, double ds);
};

} // namespace fluids
