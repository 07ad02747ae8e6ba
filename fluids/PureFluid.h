#pragma once

#include "fluids/Fluid.h"
#include "fluids/PureFluidModel.h"
#include "fluids/SaturationCurve.h"

#include <array>
#include <memory>

namespace fluids {

// A pure fluid behind the routine interface: exact saturation and the flashes.
// On the saturation line a TP flash returns the saturated liquid (see routines.h).
class PureFluid : public Fluid {
public:
    explicit PureFluid(PureFluidModel model);

    const PureFluidModel& model() const { return m_model; }
    const SaturationCurve& curve() const { return *m_curve; }

    int componentCount() const override { return 1; }
    double componentMolarMass(int) const override { return m_model.molarMass; }

    SaturationResult saturationAtT(double T, std::span<const double> z, SaturationKind kind) override;
    SaturationResult saturationAtP(double p, std::span<const double> z, SaturationKind kind) override;
    FlashResult flashTP(double T, double p, std::span<const double> z) override;
    FlashResult flashPH(double p, double h, std::span<const double> z) override;
    FlashResult flashPS(double p, double s, std::span<const double> z) override;
    FlashResult flashTS(double T, double s, std::span<const double> z, bool lowerDensityRoot) override;

    // The saturation state at T or p from the saturation expansions where they answer (within
    // 1e-12 of the exact equilibrium), else the exact equilibrium. The routines and the PH and PS
    // flashes take this path.
    PureSaturationPoint saturationAtTemperature(double T);
    PureSaturationPoint saturationAtPressure(double p);
    // The exact equilibrium at T or p (no range checks beyond the model's).
    PureSaturationPoint saturationPointAtT(double T);
    PureSaturationPoint saturationPointAtP(double p);

private:
    enum class Phase { Liquid, Vapour, Any };
    enum class Target { Enthalpy, Entropy };

    PureFluidModel m_model;
    std::unique_ptr<SaturationCurve> m_curve;

    // The last few saturation states asked for; a hit returns the identical answer.
    struct CacheEntry {
        double key = -1;
        PureSaturationPoint point;
    };
    std::array<CacheEntry, 4> m_cacheT{};
    std::array<CacheEntry, 4> m_cacheP{};
    int m_nextT = 0;
    int m_nextP = 0;

    void applyDefaultReference();
    void checkTemperature(double T) const;
    void checkPressure(double p) const;
    void checkSaturationTemperature(double T) const;
    void checkSaturationPressure(double p) const;
    double densityIn(Phase phase, double T, double p, double guess) const;
    FlashResult singlePhase(const StateProperties& st, Phase phase) const;
    // l and v: the saturated states' properties, which the caller has already evaluated for its phase test
    static FlashResult twoPhase(const PureSaturationPoint& sat, const StateProperties& l, const StateProperties& v, double q);
    FlashResult solveAtPressure(double p, double value, Target target);
};

} // namespace fluids
