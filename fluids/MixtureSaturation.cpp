/*
 * Computes mixture bubble and dew points. raoultEstimate gives a starting point from Raoult's law,
 * using each component's ancillary vapour pressure and liquid density. solveMixtureSaturation
 * refines such a start by Newton iteration. It equates the fugacities and pressure of a bulk phase
 * of composition z with those of an incipient phase. The unknowns are both log densities, the
 * incipient amounts and, at given pressure, ln T. The Jacobian comes from forward differences,
 * steps are damped, and a trivial or wrongly ordered result ends in a NoConvergence error.
 */
#include "fluids/MixtureSaturation.h"

#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace fluids {

namespace {

// Vapour pressure of component i from its ancillary, continued above Tc along
// ln p = a + b/T through the critical point, for starting values only.
double ancillaryVapourPressure(const PureFluidModel& c, double T)
{
    const double Tk = c.ancillaryPressure.Tr();
    if (T < Tk)
        return c.ancillaryPressure(T);
    // The ancillary is used only below Tk: the slope comes from its values at 0.7 Tk and a hair
    // below Tk, and the line is extended from there.
    const double T7 = 0.7 * Tk;
    const double pc = c.ancillaryPressure(Tk * (1 - 1e-9));
    const double slope = (std::log(pc) - std::log(c.ancillaryPressure(T7))) / (1 / Tk - 1 / T7);
    return pc * std::exp(slope * (1 / T - 1 / Tk));
}

struct PhaseValues {
    Composition lnf{};
    double p = 0;
};

} // namespace

MixtureSaturationPoint raoultEstimate(const MixtureModel& m, const double* z, SaturationKind kind, double T)
{
    const int n = m.componentCount();
    MixtureSaturationPoint s;
    s.T = T;
    double sum = 0, liquidVolume = 0;
    Composition psat{};
    for (int i = 0; i < n; ++i) {
        psat[i] = ancillaryVapourPressure(m.component(i), T);
        // Bubble: p = sum z_i psat_i; dew: 1/p = sum z_i/psat_i. With psat 1 and 3 and z = 0.5
        // each, the bubble p is 2 with vapour 0.25/0.75, and the dew p is 1.5 with liquid
        // 0.75/0.25.
        sum += kind == SaturationKind::Bubble ? z[i] * psat[i] : z[i] / psat[i];
    }
    s.p = kind == SaturationKind::Bubble ? sum : 1 / sum;
    for (int i = 0; i < n; ++i) {
        s.incipient[i] = kind == SaturationKind::Bubble ? z[i] * psat[i] / s.p : z[i] * s.p / psat[i];
        // The liquid is the bulk z at a bubble point and the incipient phase at a dew point; its
        // density assumes additive molar volumes, with rhoc above Tc.
        const double xi = kind == SaturationKind::Bubble ? z[i] : s.incipient[i];
        const PureFluidModel& c = m.component(i);
        const double rhoL = T < c.Tc ? c.ancillaryLiquidDensity(T) : c.rhoc;
        liquidVolume += xi / rhoL;
    }
    const double rhoLiquid = 1 / liquidVolume;
    // The vapour density is the ideal-gas value at the estimated pressure.
    const double rhoVapour = s.p / (m.R() * T);
    s.rhoBulk = kind == SaturationKind::Bubble ? rhoLiquid : rhoVapour;
    s.rhoIncipient = kind == SaturationKind::Bubble ? rhoVapour : rhoLiquid;
    return s;
}

MixtureSaturationPoint solveMixtureSaturation(const MixtureModel& m, const double* z, SaturationKind kind, SaturationSpec given,
                                              double value, const MixtureSaturationPoint& start)
{
    const int n = m.componentCount();
    const bool byP = given == SaturationSpec::Pressure;
    const int size = n + 2 + (byP ? 1 : 0);
    // unknowns: ln rhoBulk, ln rhoIncipient, w_0..w_{n-1}, [ln T]
    Eigen::VectorXd u(size);
    u[0] = std::log(start.rhoBulk);
    u[1] = std::log(start.rhoIncipient);
    for (int i = 0; i < n; ++i)
        u[2 + i] = start.incipient[i];
    if (byP)
        u[n + 2] = std::log(start.T);

    auto temperature = [&](const Eigen::VectorXd& v) { return byP ? std::exp(v[n + 2]) : value; };
    auto bulk = [&](double T, double rho) {
        PhaseValues pv;
        m.fugacities(T, rho, z, pv.lnf.data(), pv.p);
        return pv;
    };
    auto incipient = [&](double T, double rho, const Eigen::VectorXd& v) {
        Composition w{};
        for (int i = 0; i < n; ++i)
            w[i] = std::max(v[2 + i], 1e-300);
        PhaseValues pv;
        m.fugacities(T, rho, w.data(), pv.lnf.data(), pv.p);
        return pv;
    };
    auto residuals = [&](double T, double rhoB, double rhoI, const PhaseValues& b, const PhaseValues& i, const Eigen::VectorXd& v) {
        Eigen::VectorXd r(size);
        for (int k = 0; k < n; ++k)
            r[k] = b.lnf[k] - i.lnf[k];
        // The pressure difference is divided by rho R T of the denser phase, making it
        // dimensionless and comparable to the ln f differences.
        r[n] = (b.p - i.p) / (std::max(rhoB, rhoI) * m.R() * T);
        double sum = -1;
        for (int k = 0; k < n; ++k)
            sum += v[2 + k];
        r[n + 1] = sum;
        if (byP) {
            const double pVapourSide = rhoB < rhoI ? b.p : i.p;
            // At given pressure, it is the lower-density phase's pressure that must equal the
            // given value.
            r[n + 2] = pVapourSide / value - 1;
        }
        return r;
    };

    constexpr int maxIterations = 60;
    const double h = 1e-7;
    double previousStep = 1e300;
    for (int it = 0; it < maxIterations; ++it) {
        const double T = temperature(u);
        const double rhoB = std::exp(u[0]), rhoI = std::exp(u[1]);
        const PhaseValues b = bulk(T, rhoB), inc = incipient(T, rhoI, u);
        const Eigen::VectorXd r = residuals(T, rhoB, rhoI, b, inc, u);
        // Every break leaves the loop without a result, which leads to the NoConvergence throw.
        if (!r.allFinite())
            break;
        Eigen::MatrixXd J(size, size);
        // column by column; each unknown touches only its own phase (T touches both)
        for (int c = 0; c < size; ++c) {
            Eigen::VectorXd v = u;
            // Compositions get a relative step with a floor of 1e-3; the log unknowns get the
            // absolute h, a relative change in rho or T.
            const double du = (c >= 2 && c < 2 + n) ? h * std::max(std::abs(u[c]), 1e-3) : h;
            v[c] += du;
            const double Tv = temperature(v);
            const double rb = std::exp(v[0]), ri = std::exp(v[1]);
            // Column 0 changes only the bulk phase and ln T changes both; other columns change
            // only the incipient phase, so the unchanged phase's values are reused.
            const PhaseValues bv = (c == 0 || c == n + 2) ? bulk(Tv, rb) : b;
            const PhaseValues iv = (c == 0) ? inc : incipient(Tv, ri, v);
            J.col(c) = (residuals(Tv, rb, ri, bv, iv, v) - r) / du;
        }
        Eigen::VectorXd step = J.partialPivLu().solve(-r);
        if (!step.allFinite())
            break;
        // keep densities and temperature within a factor, compositions positive
        double scale = 1;
        for (int c : {0, 1})
            scale = std::min(scale, 0.5 / std::max(std::abs(step[c]), 1e-300));
        if (byP)
            scale = std::min(scale, 0.05 / std::max(std::abs(step[n + 2]), 1e-300));
        for (int k = 0; k < n; ++k)
            if (u[2 + k] + scale * step[2 + k] <= 0)
                scale = std::min(scale, 0.9 * u[2 + k] / -step[2 + k]);
        u += scale * step;
        const double size_ = step.cwiseAbs().maxCoeff() * scale;
        // Converged when the step is tiny, or when it is small and no longer shrinking by at least
        // half, meaning progress has stalled at rounding level.
        if (size_ < 1e-11 || (size_ < 1e-8 && size_ >= 0.5 * previousStep)) {
            // both phases alike is the trivial solution; the bulk phase must be the liquid of
            // a bubble point and the vapour of a dew point
            if (std::abs(u[0] - u[1]) < 1e-4 || (kind == SaturationKind::Bubble) != (u[0] > u[1]))
                break;
            MixtureSaturationPoint s;
            s.T = temperature(u);
            s.rhoBulk = std::exp(u[0]);
            s.rhoIncipient = std::exp(u[1]);
            double sum = 0;
            for (int k = 0; k < n; ++k)
                sum += u[2 + k];
            // Normalised so the returned incipient composition sums to one exactly.
            for (int k = 0; k < n; ++k)
                s.incipient[k] = u[2 + k] / sum;
            if (byP) {
                s.p = value;
            } else {
                double p = 0, dpdrho = 0;
                // Given T, the reported pressure is that of the lower-density phase with its own
                // composition, the same side the pressure residual uses at given pressure.
                m.pressure(s.T, rhoB < rhoI ? s.rhoBulk : s.rhoIncipient, rhoB < rhoI ? z : s.incipient.data(), p, dpdrho);
                s.p = p;
            }
            return s;
        }
        previousStep = size_;
    }
    throw FluidError(FluidStatus::NoConvergence, std::string(kind == SaturationKind::Bubble ? "bubble" : "dew") + " point at " +
                                                     (byP ? "p = " : "T = ") + number(value) + " did not converge");
}

} // namespace fluids
