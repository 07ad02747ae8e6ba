#pragma once

#include "tools/catalogue/FluidLibraryProperties.h"
#include "tools/catalogue/Polygon.h"

#include <string>
#include <vector>

// The sample product range as range.json describes it: refrigerants, series, models and
// envelopes. Everything the generator computes (polynomials, motors, currents, economizer and
// inverter coefficients) comes from these data and the physics.

struct RefrigerantDescription {
    std::string id;          // the catalogue's code, e.g. R134A
    std::string description;
    std::vector<FluidComponent> components;
};

enum class CompressorKind { Reciprocating, Screw };

struct LimitDescription {
    int type = 0;
    Polygon curve;
};

struct EnvelopeDescription {
    std::vector<std::string> refrigerants;
    std::vector<LimitDescription> limits;
    std::vector<LimitDescription> economized; // empty when the series has no economizer
};

enum class MotorChoice {
    Full,             // one motor
    FullSmall,        // full and small motor, the full one standard
    FullSmallDefault, // full and small motor, the small one standard
    None,             // the motor key names no motor row
};

// What a model's data sheet states beyond the physics.
struct ModelSheet {
    int cylinders = 0;          // reciprocating
    std::string rotors;         // screw: male/female lobes, e.g. 5/6
    double oilCharge = 0;       // l
    double weight = 0;          // kg
    std::string suction, discharge;
    std::string economizerPort; // series with economizer only
};

struct ModelDescription {
    std::string id;
    std::string sequence;
    double displacement = 0; // m3/h at 50 Hz (at 1450 rpm for the two-speed series)
    double clearance = 0;    // reciprocating: relative clearance volume
    double volumeRatio = 0;  // screw: built-in volume ratio
    MotorChoice motor = MotorChoice::Full;
    int market = 0;
    bool dischargeCorrelation = true;
    std::vector<std::string> refrigerants; // empty: every refrigerant of the series
    ModelSheet sheet;

    bool offeredFor(const std::string& refrigerant) const;
};

// The photos and dimension drawings of a series.
struct SeriesPictures {
    bool shown = false; // false: the series has neither photo nor drawing
    std::string colour; // #rrggbb
    std::vector<std::string> modelPhotos, modelDrawings; // models with pictures of their own
};

struct SeriesDescription {
    std::string id;
    CompressorKind kind = CompressorKind::Reciprocating;
    std::vector<int> steps{100};       // capacity steps in percent
    std::vector<int> speeds;           // two-speed series: motor speeds in rpm
    std::vector<int> volumeRatioCodes; // variable volume ratio: codes (ratio x 10)
    bool inverter = false;
    bool economizer = false;
    int startMode = 0;
    double ctsca = 0;
    double oilCoolingLimit = 0;
    double oilCoolingLimitEconomized = 0;
    double economizedPowerFactor = 0; // fValue1
    std::vector<EnvelopeDescription> envelopes;
    std::vector<ModelDescription> models;
    SeriesPictures pictures;
};

struct RangeDescription {
    // The refrigerants written into the catalogue, a subset of those described while the fluid
    // library cannot compute the others.
    std::vector<RefrigerantDescription> refrigerants;
    std::vector<SeriesDescription> series;

    const RefrigerantDescription& refrigerant(const std::string& id) const;
};

// Reads range.json; throws std::runtime_error naming the fault.
RangeDescription loadRangeDescription(const std::string& path);
