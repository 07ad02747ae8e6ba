/*
 * Builds the catalogue one refrigerant at a time. For each series envelope that lists the
 * refrigerant, it writes the envelope rows and samples the compressor physics on the envelope's 5
 * K grid. It least-squares fits capacity, power and, when asked, discharge-temperature
 * polynomials, then derives inverter and economizer coefficients at a reference point. Builder
 * gathers every row in one Catalogue and, per series and model, keeps the largest absorbed power
 * seen over all refrigerants and variants. Motors are sized only after every refrigerant is done,
 * because sizing needs that maximum; addMotors then writes motor ids and currents back into every
 * compressor row.
 */
#include "tools/catalogue/CatalogueBuilder.h"

#include "tools/catalogue/CompressorPhysics.h"
#include "tools/catalogue/FluidLibraryProperties.h"
#include "tools/catalogue/LeastSquares.h"
#include "tools/catalogue/MeanTemperaturePolynomials.h"
#include "tools/catalogue/MotorModel.h"
#include "tools/catalogue/NumberText.h"
#include "tools/catalogue/Polygon.h"
#include "tools/catalogue/RatingCycle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

namespace {

// Discharge polynomials carry the rating cycle's superheat in their field.
constexpr double referenceDischargeSuperheat = RatingCycle::superheat;
// Series speeds in rpm are divided by this to give the relative speed, e.g. 2900 rpm gives 2.
constexpr double nominalSpeed = 1450;
constexpr double nominalFrequency = 50;
// The smaller motor is sized for this share of the model's largest power.
constexpr double smallMotorShare = 0.7;
// Models without a motor get consecutive ids from here. motor() finds no row for them, so their
// non-inverter full-load current is 0.
constexpr int missingMotorIdBase = 900; // keys that name no motor row
// Inverter and economizer coefficients are computed at the grid point nearest to this one.
const Point referencePoint{-10, 40};

// One row pair of capacity and power: its fField and how the machine runs for it.
struct PolynomialVariant {
    // 100 stays the field for an inverter series, which has a single variant.
    double field = 100;
    Running running;
};

// Only one kind of variant is used, by priority: speeds, then volume-ratio codes, then inverter,
// then capacity steps. Examples: code 26 runs with volume ratio 2.6, and step 50 runs at load 0.5.
// With none of these, no variant is returned and no capacity or power polynomial is written.
std::vector<PolynomialVariant> variantsOf(const SeriesDescription& s)
{
    std::vector<PolynomialVariant> variants;
    if (!s.speeds.empty()) {
        for (int rpm : s.speeds)
            variants.push_back({double(rpm), {1, rpm / nominalSpeed, 0}});
    } else if (!s.volumeRatioCodes.empty()) {
        for (int code : s.volumeRatioCodes)
            variants.push_back({double(code), {1, 1, code / 10.0}});
    } else if (s.inverter) {
        variants.push_back({100, {}});
    } else {
        for (int step : s.steps)
            variants.push_back({double(step), {step / 100.0, 1, 0}});
    }
    return variants;
}

double round(double value, double unit)
{
    // Rounds to a multiple of unit: round(12.34, 0.1) gives 12.3.
    return std::round(value / unit) * unit;
}

// Three significant digits, as a data sheet gives a coefficient.
double roundSignificant(double value)
{
    // Zero has no logarithm, so it is returned unchanged.
    if (value == 0)
        return 0;
    // For 0.012345, floor(log10) is -2 and the unit is 1e-4, so the result is 0.0123.
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) - 2);
    return round(value, unit);
}

// The points the engine may evaluate a compressor's polynomials at: every limit, standard
// and economized, on the 5 K grid.
std::vector<Point> fitGrid(const EnvelopeDescription& envelope)
{
    // The set removes points shared by several limit curves and orders the grid by x, then y, so
    // every model of the envelope is fitted on the same ordered points.
    std::set<std::pair<double, double>> unique;
    for (const auto* limits : {&envelope.limits, &envelope.economized})
        for (const LimitDescription& l : *limits)
            for (const Point& p : gridInside(l.curve))
                unique.insert({p.x, p.y});
    std::vector<Point> grid;
    for (const auto& [x, y] : unique)
        grid.push_back({x, y});
    return grid;
}

Point nearestGridPoint(const std::vector<Point>& grid, Point target)
{
    // Needs a non-empty grid. Because the comparison is strict, the first of several equally
    // distant points wins.
    Point best = grid.front();
    double bestDistance = 1e300;
    for (const Point& p : grid) {
        const double distance = std::hypot(p.x - target.x, p.y - target.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = p;
        }
    }
    return best;
}

// Key of the per-model power map. Its order (series, then model) fixes the order in which motor
// ids are handed out.
struct ModelKey {
    std::string series, model;
    bool operator<(const ModelKey& o) const { return std::tie(series, model) < std::tie(o.series, o.model); }
};

class Builder {
public:
    Builder(const RangeDescription& range, const std::string& fluidFolder) : m_range(range), m_folder(fluidFolder) {}

    Catalogue build()
    {
        for (const RefrigerantDescription& r : m_range.refrigerants) {
            m_catalogue.refrigerants.push_back({r.id, r.description});
            for (const FluidComponent& c : r.components)
                m_catalogue.fluids.push_back({r.id, c.file, c.massFraction});
            // One fluid object per refrigerant, living only through this iteration, as the
            // one-set-up-at-a-time rule of the fluid library requires.
            FluidLibraryProperties fluid(m_folder, r.components);
            if (r.id == "R407C")
                addMeanTemperaturePolynomials(fluid, m_catalogue);
            RatingCycle cycle(fluid);
            for (const SeriesDescription& s : m_range.series)
                for (const EnvelopeDescription& e : s.envelopes)
                    if (std::find(e.refrigerants.begin(), e.refrigerants.end(), r.id) != e.refrigerants.end()) {
                        try {
                            addSeries(s, e, r, cycle);
                        } catch (const std::exception& error) {
                            // Adds the series and refrigerant to the message, so a failure deep in
                            // the physics says where it happened.
                            throw std::runtime_error(s.id + " with " + r.id + ": " + error.what());
                        }
                    }
        }
        // Runs after every refrigerant, since motor sizing uses the maximum power over all of
        // them.
        addMotors();
        return std::move(m_catalogue);
    }

private:
    void addSeries(const SeriesDescription& s, const EnvelopeDescription& e, const RefrigerantDescription& r,
                   RatingCycle& cycle)
    {
        const std::string limitId = s.id + " " + r.id;
        for (const LimitDescription& l : e.limits)
            m_catalogue.limits.push_back({limitId, l.type, l.curve.envelopeText()});
        // Without an economizer, the economized rows share the standard limit id.
        const std::string economizedId = s.economizer ? limitId + " ECO" : limitId;
        for (const LimitDescription& l : e.economized)
            m_catalogue.limits.push_back({economizedId, l.type, l.curve.envelopeText()});
        // One grid per envelope, shared by all of its models.
        const std::vector<Point> grid = fitGrid(e);
        for (const ModelDescription& m : s.models)
            if (m.offeredFor(r.id))
                addCompressor(s, m, r, cycle, grid, limitId, economizedId);
    }

    void addCompressor(const SeriesDescription& s, const ModelDescription& m, const RefrigerantDescription& r,
                       RatingCycle& cycle, const std::vector<Point>& grid, const std::string& limitId,
                       const std::string& economizedId)
    {
        CompressorRow row;
        row.refrigerant = r.id;
        row.series = s.id;
        row.model = m.id;
        row.sequence = m.sequence;
        // Capacity (type 0), power (type 1) and discharge (type 3) polynomials all share this id
        // and are told apart by type and field.
        row.polynomialId = s.id + " " + m.id + " " + r.id;
        row.inverter = s.inverter;
        row.startMode = s.startMode;
        row.ctsca = s.ctsca;
        row.oilCoolingLimit = s.oilCoolingLimit;
        row.oilCoolingLimitEconomized = s.oilCoolingLimitEconomized;
        row.value1 = s.economizer ? s.economizedPowerFactor : 0;
        row.limitId = limitId;
        row.limitEconomizedId = economizedId;
        row.market = m.market;
        // Only screws get a volume ratio; for other kinds vi stays empty.
        if (s.kind == CompressorKind::Screw)
            row.vi = numberText(m.volumeRatio);

        // Largest power over every variant and grid point. It sizes the motors, and on inverters
        // it also sets the drive's current and power factor.
        double maxPower = 0;
        for (const PolynomialVariant& v : variantsOf(s)) {
            std::vector<Sample> capacity, power;
            for (const Point& p : grid) {
                const Performance perf = perform(s.kind, m, v.running, cycle, p);
                capacity.push_back({p.x, p.y, perf.capacity});
                power.push_back({p.x, p.y, perf.power});
                maxPower = std::max(maxPower, perf.power);
            }
            // Each variant gives one capacity and one power polynomial under the variant's field.
            addFit(row.polynomialId, 0, v.field, capacity);
            addFit(row.polynomialId, 1, v.field, power);
        }
        // The same model may appear for several refrigerants: max accumulates over them, while
        // start mode and motor choice come from the last one.
        ModelPower& modelPower = m_modelPower[{s.id, m.id}];
        modelPower.max = std::max(modelPower.max, maxPower);
        modelPower.startMode = s.startMode;
        modelPower.choice = m.motor;

        if (m.dischargeCorrelation) {
            row.dischargePolynomialId = row.polynomialId;
            std::vector<Sample> discharge;
            for (const Point& p : grid)
                discharge.push_back({p.x, p.y, perform(s.kind, m, {}, cycle, p).dischargeTemperature});
            const std::vector<double> c = fit(discharge, dischargeTerms, false);
            m_catalogue.polynomials.push_back({row.polynomialId, 3, referenceDischargeSuperheat, c});
            m_catalogue.fits.push_back({row.polynomialId + " type 3", worstDeviation(c, discharge, dischargeTerms, false), false});
        } else {
            row.dischargePolynomialId = "-";
        }

        const Point reference = nearestGridPoint(grid, referencePoint);
        if (s.inverter)
            addInverterData(s, m, row, cycle, reference, maxPower);
        if (s.economizer)
            addEconomizerData(s, m, row, cycle, reference);
        m_catalogue.compressors.push_back(row);
    }

    void addFit(const std::string& id, int type, double field, const std::vector<Sample>& samples)
    {
        // Deviations of capacity and power fits are recorded as relative.
        const std::vector<double> c = fit(samples, capacityTerms, true);
        m_catalogue.polynomials.push_back({id, type, field, c});
        m_catalogue.fits.push_back({id + " type " + std::to_string(type) + " field " + numberText(field),
                                    worstDeviation(c, samples, capacityTerms, true), true});
    }

    // Capacity and power against drive frequency at the reference point, as the program's
    // correction (C1 r2 + C2 r + C3 + 1) r with r = f / 50.
    void addInverterData(const SeriesDescription& s, const ModelDescription& m, CompressorRow& row, RatingCycle& cycle,
                         Point reference, double maxPower)
    {
        const Performance nominal = perform(s.kind, m, {}, cycle, reference);
        std::vector<Sample> capacity, power;
        // Eleven points, f = 25 to 75 Hz, r = 0.5 to 1.5; nominal is the default running with
        // speed 1, i.e. 50 Hz.
        for (double f = 25; f <= 75; f += 5) {
            const double r = f / nominalFrequency;
            const Performance at = perform(s.kind, m, {1, r, 0}, cycle, reference);
            // Stores the ratio per unit r minus 1. If capacity at r = 0.5 is 0.48 of nominal, the
            // sample is 0.48 / 0.5 - 1 = -0.04, and the correction then gives back 0.48.
            capacity.push_back({r, 0, at.capacity / nominal.capacity / r - 1});
            power.push_back({r, 0, at.power / nominal.power / r - 1});
        }
        row.inverterQ0 = fit(capacity, quadraticTerms, false);
        row.inverterPta = fit(power, quadraticTerms, false);
        m_catalogue.fits.push_back({row.polynomialId + " frequency correction of capacity",
                                    worstDeviation(row.inverterQ0, capacity, quadraticTerms, false), true});
        m_catalogue.fits.push_back({row.polynomialId + " frequency correction of power",
                                    worstDeviation(row.inverterPta, power, quadraticTerms, false), true});
        const double r70 = 70 / nominalFrequency;
        // At r = 1.4 the correction gives maxPower × 1.4 × (P(1.4) + 1), where P is the fitted
        // power polynomial.
        const double powerAt70 = maxPower * r70 * evaluate(row.inverterPta, quadraticTerms, r70, 0) + maxPower * r70;
        row.inverterCa = inverterPowerFactor(powerAt70);
        // The drive's rated current: 5 % above the largest current at 50 Hz, so that the
        // economizer, which needs 15 % in hand, runs at ordinary points and not near the top.
        row.fla = round(1.05 * inverterCurrent(maxPower, row.inverterCa), 0.1);
    }

    // The port sits where the screw has compressed to about 0.7 of its built-in volume ratio
    // (in the exponent); the injection line loses about 0.25 bar at 15 % of the suction mass
    // flow of the reference point.
    void addEconomizerData(const SeriesDescription& s, const ModelDescription& m, CompressorRow& row,
                           RatingCycle& cycle, Point reference)
    {
        // A model without a volume ratio is treated as 2.6.
        const double volumeRatio = m.volumeRatio > 0 ? m.volumeRatio : 2.6;
        // For 2.6 this gives 2.6^0.7 ≈ 1.95.
        row.kForo = roundSignificant(std::pow(volumeRatio, 0.7));
        // For a displacement of 1000, 0.05 × 1000^(2/3) = 5.
        row.sez = roundSignificant(0.05 * std::pow(m.displacement, 2.0 / 3.0));
        const double massFlow = perform(s.kind, m, {}, cycle, reference).massFlow;
        // Coefficient relating the 0.25 bar drop to 15 % of the reference mass flow, scaled by the
        // port section.
        row.kPerdita = roundSignificant(row.sez * 0.25 / (0.15 * massFlow));
    }

    void addMotors()
    {
        // Full and small motor ids per model, kept so they can be written into every refrigerant's
        // row afterwards.
        std::map<ModelKey, std::pair<int, int>> ids; // full, small
        int nextId = 1;
        int nextMissing = missingMotorIdBase;
        for (const auto& [key, power] : m_modelPower) {
            if (power.choice == MotorChoice::None) {
                // A model without a motor uses the same missing id for full and small.
                ids[key] = {nextMissing, nextMissing};
                ++nextMissing;
                continue;
            }
            // The full motor is the standard size for the model's largest power times
            // motorEfficiency.
            const double full = standardMotorSize(power.max * motorEfficiency);
            m_catalogue.motors.push_back({nextId, designMotor(full, power.startMode)});
            // Only the full motor's current fit is reported.
            m_catalogue.fits.push_back({"motor " + std::to_string(nextId) + " current (A)",
                                        m_catalogue.motors.back().data.worstCurrentFitError, false});
            // With MotorChoice::Full, the small id equals the full id and no second motor row is
            // written.
            int smallId = nextId;
            if (power.choice != MotorChoice::Full) {
                const double small = standardMotorSize(power.max * motorEfficiency * smallMotorShare);
                // Small and full would otherwise be the same size.
                if (small >= full)
                    throw std::runtime_error(key.series + " " + key.model + ": no smaller motor size");
                smallId = nextId + 1;
                m_catalogue.motors.push_back({smallId, designMotor(small, power.startMode)});
            }
            ids[key] = {nextId, smallId};
            // Ids are consecutive: a full/small model takes 1 and 2, and the next model starts at
            // 3.
            nextId = smallId + 1;
        }
        for (CompressorRow& row : m_catalogue.compressors) {
            const ModelPower& power = m_modelPower.at({row.series, row.model});
            const auto [fullId, smallId] = ids.at({row.series, row.model});
            row.motorFull = fullId;
            row.motorSmall = smallId;
            row.fullSmallMotor = power.choice == MotorChoice::FullSmall || power.choice == MotorChoice::FullSmallDefault;
            row.smallMotorStandard = power.choice == MotorChoice::FullSmallDefault;
            const MotorData* full = motor(fullId);
            const MotorData* small = motor(smallId);
            // Inverter rows keep the rated current set by addInverterData.
            if (!row.inverter)
                row.fla = full ? full->fullLoadCurrent : 0;
            // A second current is written only when a small motor is offered and exists.
            row.fla2 = row.fullSmallMotor && small ? small->fullLoadCurrent : 0;
        }
    }

    // Linear search; returns null for ids without a motor row, such as the missing-motor ids from
    // 900.
    const MotorData* motor(int id) const
    {
        for (const MotorRow& m : m_catalogue.motors)
            if (m.id == id)
                return &m.data;
        return nullptr;
    }

    // Accumulated per series and model across refrigerants; choice defaults to a full motor only.
    struct ModelPower {
        double max = 0;
        int startMode = 0;
        MotorChoice choice = MotorChoice::Full;
    };

    // Held by reference: the range must outlive the Builder, which buildCatalogue guarantees by
    // using a temporary.
    const RangeDescription& m_range;
    std::string m_folder;
    Catalogue m_catalogue;
    std::map<ModelKey, ModelPower> m_modelPower;
};

} // namespace

Catalogue buildCatalogue(const RangeDescription& range, const std::string& fluidFolder)
{
    return Builder(range, fluidFolder).build();
}
