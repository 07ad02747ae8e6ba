/*
 * Reads range.json with nlohmann::json into a RangeDescription, checking it on the way and
 * throwing std::runtime_error that names the series and model. Named shapes are read first so that
 * limit curves can refer to them. Each series then reads its envelopes, its models with their data
 * sheets, and last its pictures, which must name models already read. Once every series is read,
 * each refrigerant an envelope names must be described, and an optional generated_refrigerants
 * list then narrows the refrigerants kept.
 */
#include "tools/catalogue/RangeDescription.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

using nlohmann::json;

namespace {

Polygon curveFrom(const json& points)
{
    std::vector<Point> corners;
    // Each point is a two-element array [te, tc], and at() throws if either element is missing.
    // The Polygon constructor throws for fewer than three corners.
    for (const json& p : points)
        corners.push_back({p.at(0).get<double>(), p.at(1).get<double>()});
    return Polygon(std::move(corners));
}

using Shapes = std::map<std::string, Polygon>;

// A side of a box: [min, max], either of them null for an open side.
void boxSide(const json& j, const char* name, double& min, double& max)
{
    // An absent key leaves both limits as they are, open at ±1e300; [null, 10] sets only the
    // maximum.
    if (!j.contains(name))
        return;
    const json& side = j.at(name);
    if (!side.at(0).is_null())
        min = side.at(0).get<double>();
    if (!side.at(1).is_null())
        max = side.at(1).get<double>();
}

// A limit curve: its own points, or a named shape, optionally cut to a box of evaporating
// ("te") and condensing ("tc") temperatures.
Polygon limitCurve(const json& l, const Shapes& shapes)
{
    // Own points take precedence, so a limit with both "points" and "shape" ignores the shape and
    // any box.
    if (l.contains("points"))
        return curveFrom(l.at("points"));
    const std::string name = l.at("shape").get<std::string>();
    const auto shape = shapes.find(name);
    if (shape == shapes.end())
        throw std::runtime_error("unknown shape " + name);
    // Without a box the shape is returned whole. With one, clipped cuts it: "te": [-20, null]
    // keeps the part at evaporating temperatures of -20 C and above.
    if (!l.contains("te") && !l.contains("tc"))
        return shape->second;
    Box box;
    boxSide(l, "te", box.minX, box.maxX);
    boxSide(l, "tc", box.minY, box.maxY);
    return clipped(shape->second, box);
}

std::vector<LimitDescription> limitsFrom(const json& limits, const Shapes& shapes)
{
    std::vector<LimitDescription> result;
    // Every limit needs an integer "type", and the limits keep their order from the file.
    for (const json& l : limits)
        result.push_back({l.at("type").get<int>(), limitCurve(l, shapes)});
    return result;
}

MotorChoice motorFrom(const std::string& text)
{
    // The text must match one of these keys exactly; any other spelling throws.
    static const std::map<std::string, MotorChoice> choices{{"full", MotorChoice::Full},
                                                            {"full+small", MotorChoice::FullSmall},
                                                            {"full+small, small standard", MotorChoice::FullSmallDefault},
                                                            {"none", MotorChoice::None}};
    const auto it = choices.find(text);
    if (it == choices.end())
        throw std::runtime_error("unknown motor choice: " + text);
    return it->second;
}

// A data-sheet field of a model; a missing one stops the generator rather than leave a line of
// the sheet empty.
const json& sheetField(const json& m, const std::string& series, const std::string& model, const char* name)
{
    if (!m.contains(name))
        throw std::runtime_error(series + " " + model + ": the data sheet needs " + name);
    return m.at(name);
}

ModelSheet sheetFrom(const json& m, const SeriesDescription& s, const std::string& model)
{
    ModelSheet sheet;
    // Which fields are required depends on the series: cylinders for reciprocating, rotors for
    // screw, and an economizer port only with an economizer. Oil charge, weight and both
    // connections are always required.
    if (s.kind == CompressorKind::Reciprocating)
        sheet.cylinders = sheetField(m, s.id, model, "cylinders").get<int>();
    else
        sheet.rotors = sheetField(m, s.id, model, "rotors").get<std::string>();
    sheet.oilCharge = sheetField(m, s.id, model, "oil_charge").get<double>();
    sheet.weight = sheetField(m, s.id, model, "weight").get<double>();
    sheet.suction = sheetField(m, s.id, model, "suction").get<std::string>();
    sheet.discharge = sheetField(m, s.id, model, "discharge").get<std::string>();
    if (s.economizer)
        sheet.economizerPort = sheetField(m, s.id, model, "economizer_port").get<std::string>();
    return sheet;
}

bool hasModel(const SeriesDescription& s, const std::string& model)
{
    return std::any_of(s.models.begin(), s.models.end(), [&](const ModelDescription& m) { return m.id == model; });
}

// "pictures": false, or the series colour and the models with pictures of their own.
SeriesPictures picturesFrom(const json& j, const SeriesDescription& s)
{
    if (!j.contains("pictures"))
        throw std::runtime_error(s.id + ": pictures missing (false for a series without)");
    const json& p = j.at("pictures");
    SeriesPictures pictures;
    // "pictures": false means nothing is shown. Any other value must be an object with a colour,
    // and its model lists are optional.
    if (p.is_boolean() && !p.get<bool>())
        return pictures;
    pictures.shown = true;
    pictures.colour = p.at("colour").get<std::string>();
    pictures.modelPhotos = p.value("model_photos", std::vector<std::string>{});
    pictures.modelDrawings = p.value("model_drawings", std::vector<std::string>{});
    // Both lists are checked against the series' models, which is why seriesFrom reads the models
    // before the pictures.
    for (const auto* models : {&pictures.modelPhotos, &pictures.modelDrawings})
        for (const std::string& model : *models)
            if (!hasModel(s, model))
                throw std::runtime_error(s.id + ": pictures name the unknown model " + model);
    return pictures;
}

SeriesDescription seriesFrom(const json& j, const Shapes& shapes)
{
    SeriesDescription s;
    s.id = j.at("id").get<std::string>();
    const std::string kind = j.at("kind").get<std::string>();
    // Only these two kinds are accepted, and any other value throws before the rest of the series
    // is read.
    if (kind != "reciprocating" && kind != "screw")
        throw std::runtime_error(s.id + ": unknown kind " + kind);
    s.kind = kind == "screw" ? CompressorKind::Screw : CompressorKind::Reciprocating;
    s.steps = j.value("steps", std::vector<int>{100});
    s.speeds = j.value("speeds", std::vector<int>{});
    s.volumeRatioCodes = j.value("volume_ratio_codes", std::vector<int>{});
    s.inverter = j.value("inverter", false);
    s.economizer = j.value("economizer", false);
    s.startMode = j.value("start_mode", 0);
    s.ctsca = j.value("ctsca", 0.0);
    s.oilCoolingLimit = j.value("oil_cooling_limit", 0.0);
    // The economized oil cooling limit falls back to the plain one, so oilCoolingLimit must be
    // read first.
    s.oilCoolingLimitEconomized = j.value("oil_cooling_limit_economized", s.oilCoolingLimit);
    s.economizedPowerFactor = j.value("economized_power_factor", 0.0);
    for (const json& e : j.at("envelopes")) {
        EnvelopeDescription envelope;
        envelope.refrigerants = e.at("refrigerants").get<std::vector<std::string>>();
        envelope.limits = limitsFrom(e.at("limits"), shapes);
        if (e.contains("economized"))
            envelope.economized = limitsFrom(e.at("economized"), shapes);
        // An envelope has economized limits exactly when the series has an economizer. A series
        // with "economizer": true whose envelope lacks "economized" throws, and so does the
        // reverse.
        if (s.economizer != !envelope.economized.empty())
            throw std::runtime_error(s.id + ": an economized envelope belongs exactly to a series with economizer");
        s.envelopes.push_back(std::move(envelope));
    }
    for (const json& m : j.at("models")) {
        ModelDescription model;
        model.id = m.at("id").get<std::string>();
        model.sequence = m.at("sequence").get<std::string>();
        model.displacement = m.at("displacement").get<double>();
        model.clearance = m.value("clearance", 0.0);
        model.volumeRatio = m.value("volume_ratio", 0.0);
        model.motor = motorFrom(m.value("motor", std::string("full")));
        model.market = m.value("market", 0);
        model.dischargeCorrelation = m.value("discharge_correlation", true);
        model.refrigerants = m.value("refrigerants", std::vector<std::string>{});
        model.sheet = sheetFrom(m, s, model.id);
        // A screw model may leave its volume ratio out (0, or anything up to 1) only when the
        // series lists volume ratio codes.
        if (s.kind == CompressorKind::Screw && model.volumeRatio <= 1 && s.volumeRatioCodes.empty())
            throw std::runtime_error(s.id + " " + model.id + ": a screw needs its volume ratio");
        if (s.kind == CompressorKind::Reciprocating && model.clearance <= 0)
            throw std::runtime_error(s.id + " " + model.id + ": a reciprocating compressor needs its clearance");
        s.models.push_back(std::move(model));
    }
    s.pictures = picturesFrom(j, s);
    return s;
}

} // namespace

bool ModelDescription::offeredFor(const std::string& refrigerant) const
{
    // An empty list offers the model for every refrigerant.
    return refrigerants.empty() || std::find(refrigerants.begin(), refrigerants.end(), refrigerant) != refrigerants.end();
}

const RefrigerantDescription& RangeDescription::refrigerant(const std::string& id) const
{
    // A linear search that returns the first match; an unknown id throws rather than returning a
    // default.
    for (const RefrigerantDescription& r : refrigerants)
        if (r.id == id)
            return r;
    throw std::runtime_error("unknown refrigerant " + id);
}

RangeDescription loadRangeDescription(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    const json j = json::parse(in);
    RangeDescription range;
    for (const json& r : j.at("refrigerants")) {
        RefrigerantDescription refrigerant;
        refrigerant.id = r.at("id").get<std::string>();
        refrigerant.description = r.at("description").get<std::string>();
        for (const json& c : r.at("components"))
            refrigerant.components.push_back({c.at("file").get<std::string>(), c.at("mass_fraction").get<double>()});
        range.refrigerants.push_back(std::move(refrigerant));
    }
    Shapes shapes;
    for (const auto& [name, points] : j.at("shapes").items())
        shapes.emplace(name, curveFrom(points));
    for (const json& s : j.at("series"))
        range.series.push_back(seriesFrom(s, shapes));
    // Each refrigerant named by an envelope must be described. The check runs before
    // generated_refrigerants narrows the list, so envelopes may name refrigerants that are not
    // written to the catalogue.
    for (const SeriesDescription& s : range.series)
        for (const EnvelopeDescription& e : s.envelopes)
            for (const std::string& r : e.refrigerants)
                range.refrigerant(r);
    if (j.contains("generated_refrigerants")) {
        const auto generated = j.at("generated_refrigerants").get<std::vector<std::string>>();
        std::vector<RefrigerantDescription> kept;
        // The kept list follows the order of generated_refrigerants, and each id there must be
        // described or the load throws.
        for (const std::string& id : generated)
            kept.push_back(range.refrigerant(id));
        range.refrigerants = std::move(kept);
    }
    return range;
}
