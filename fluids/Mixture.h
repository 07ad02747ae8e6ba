#pragma once

#include "fluids/Fluid.h"
#include "fluids/MixtureModel.h"
#include "fluids/MixtureSaturationCurve.h"

#include <array>
#include <functional>
#include <tuple>
#include <memory>
#include <vector>

namespace fluids {

// A mixture behind the routine interface: bubble and dew points, and flashes that split a
// two-phase state into liquid and vapour of their own compositions.
//
// The two-phase region of these blends at given T lies between the dew and the bubble pressure
// (no azeotrope inside the range of use, no second liquid), so the stability of a TP state is
// decided exactly by those two pressures; a state between them is split by successive
// substitution on the fugacities with the Rachford-Rice equation.
class Mixture : public Fluid {
public:
    explicit Mixture(MixtureModel model);

    const MixtureModel& model() const { return m_model; }

    int componentCount() const override { return m_model.componentCount(); }
    double componentMolarMass(int i) const override { return m_model.component(i).molarMass; }

    SaturationResult saturationAtT(double T, std::span<const double> z, SaturationKind kind) override;
    SaturationResult saturationAtP(double p, std::span<const double> z, SaturationKind kind) override;
    FlashResult flashTP(double T, double p, std::span<const double> z) override;
    FlashResult flashPH(double p, double h, std::span<const double> z) override;
    FlashResult flashPS(double p, double s, std::span<const double> z) override;
    FlashResult flashTS(double T, double s, std::span<const double> z, bool lowerDensityRoot) override;

    // The exact bubble or dew point of composition z at T or p.
    MixtureSaturationPoint saturation(SaturationKind kind, SaturationSpec given, double value, const Composition& z);

private:
    enum class Phase { Liquid, Vapour, Any };
    enum class Target { Enthalpy, Entropy };
    struct Curves {
        Composition z{};
        std::unique_ptr<MixtureSaturationCurve> bubble;
        std::unique_ptr<MixtureSaturationCurve> dew;
    };
    struct Split {
        double beta = 0;
        Composition x{}, y{};
        double rhoL = 0, rhoV = 0;
    };
    struct CacheEntry {
        SaturationKind kind;
        SaturationSpec given;
        double value = -1;
        Composition z{};
        MixtureSaturationPoint point;
    };

    MixtureModel m_model;
    double m_Tmin = 0, m_Tmax = 0, m_pmax = 0;
    std::vector<Curves> m_curves;
    std::array<CacheEntry, 8> m_cache{};
    int m_next = 0;
    Composition m_lastK{}; // the latest split's K factors, to start the next one

    Composition normalised(std::span<const double> z) const;
    // The exact bubble and dew points at T or p; false where they do not exist.
    bool exactPoints(SaturationSpec given, double value, const Composition& z, MixtureSaturationPoint& bubble, MixtureSaturationPoint& dew);
    const Curves& curvesFor(const Composition& z);
    void checkTemperature(double T) const;
    void checkPressure(double p) const;
    double density(double T, double p, const double* x, Phase phase, double guess) const;
    Split split(double T, double p, const Composition& z, const Composition& Kstart, const Split* previous, double tolerance);
    // K factors between those of the dew point (0) and of the bubble point (1)
    Composition interpolatedK(double towardsBubble, const Composition& z, const MixtureSaturationPoint& bubble, const MixtureSaturationPoint& dew) const;
    FlashResult singlePhase(double T, double rho, const Composition& z, Phase phase) const;
    FlashResult twoPhase(double T, double p, const Split& s) const;
    FlashResult solveAtPressure(double p, double value, Target target, const Composition& z);
    // One step of a search inside the glide: the split at the variable's value (T or ln p), to
    // the tolerance given, warm-started from a previous split; the state and its residual.
    using GlideStep = std::function<std::tuple<Split, FlashResult, double>(double, double, const Split*)>;
    FlashResult searchGlide(double a, double b, double fa, double fb, double valueScale, const GlideStep& step);
    FlashResult solveSinglePhaseT(double p, double value, Target target, const Composition& z, Phase phase, double Tlo, double Thi, double Tguess);
};

} // namespace fluids
