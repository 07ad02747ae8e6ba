/*
 * Tests the committed catalogue database against the generator and against physics. The committed
 * SQL must equal the generator's output, and the fit report must show small errors. Every key that
 * a compressor row names must lead to rows in the other tables, and limit curves must be closed,
 * with each over limit enclosing its application limit. Polynomial fields must follow the series'
 * steps, speeds or inverter fields, and the stored capacity and power must behave physically and,
 * for one compressor, match a direct computation. All queries share one CatalogueDatabase, and the
 * expected series data come from the sample range.
 */
#include "tests/data/CatalogueFixture.h"

#include "tools/catalogue/CompressorPhysics.h"
#include "tools/catalogue/FluidLibraryProperties.h"
#include "tools/catalogue/LeastSquares.h"
#include "tools/catalogue/Polygon.h"
#include "tools/catalogue/RangeDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

const CatalogueDatabase& catalogue()
{
    // One read-only database serves all tests of the file; it is built on first use from the
    // default schema and catalogue scripts.
    static const CatalogueDatabase database;
    return database;
}

// Reads a stored curve as points separated by ';', with the parentheses dropped and each point
// split at its first comma; "(-10,30);(0,40)" gives (-10, 30) and (0, 40).
std::vector<Point> envelopePoints(const std::string& text)
{
    std::vector<Point> points;
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ';')) {
        item.erase(std::remove(item.begin(), item.end(), '('), item.end());
        item.erase(std::remove(item.begin(), item.end(), ')'), item.end());
        const size_t comma = item.find(',');
        points.push_back({catalogueNumber(item.substr(0, comma)), catalogueNumber(item.substr(comma + 1))});
    }
    return points;
}

// True only when the sample range lists this model under this series with no motor; an unknown
// series or model counts as having motor data.
bool isMissingMotorModel(const std::string& series, const std::string& model)
{
    for (const SeriesDescription& s : sampleRange().series)
        for (const ModelDescription& m : s.models)
            if (s.id == series && m.id == model)
                return m.motor == MotorChoice::None;
    return false;
}

// Returns the distinct fField values of one polynomial and type; a repeated field counts once, and
// an empty set means there is no row.
std::set<double> fields(const std::string& id, int type)
{
    std::set<double> result;
    for (const auto& row : catalogue().rows("SELECT fField FROM tPolynomials WHERE fPolynomialID = ? AND fType = ?",
                                            {id, std::to_string(type)}))
        result.insert(catalogueNumber(row[0]));
    return result;
}

} // namespace

TEST(Catalogue, CommittedSqlIsTheGeneratorsOutput)
{
    const std::string difference = differenceFromGenerated("catalogue.sql", QUENDRIX_GENERATED_CATALOGUE);
    EXPECT_TRUE(difference.empty()) << difference;
}

TEST(Catalogue, EveryCapacityAndPowerFitStaysWithinOnePercent)
{
    std::istringstream report(readFile(QUENDRIX_CATALOGUE_FIT_REPORT));
    std::string line;
    int relativeFits = 0;
    while (std::getline(report, line)) {
        // Only report lines ending in " %" are relative fits. Their number follows the last tab
        // with the " %" cut off, so "x\t0.42 %" reads 0.42.
        if (line.size() < 2 || line.substr(line.size() - 2) != " %")
            continue;
        const size_t tab = line.rfind('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_LT(catalogueNumber(line.substr(tab + 1, line.size() - tab - 3)), 1.0) << line;
        ++relativeFits;
    }
    // Requiring more than 100 fits keeps an empty report, or one whose format no longer matches,
    // from passing with no check at all.
    EXPECT_GT(relativeFits, 100);
}

// The window turns a typed R407C mean temperature back into a dew temperature with these.
TEST(Catalogue, MeanTemperaturePolynomialsOfR407CStayWithinATenthOfAKelvin)
{
    ASSERT_FALSE(catalogue().rows("SELECT 1 FROM tRefrigeranti WHERE fRefrigeranteId = 'R407C'").empty())
        << "R407C is missing from the catalogue";
    // Both rows, type 4 at field 0, must hold all ten coefficients.
    EXPECT_EQ(catalogue().polynomial("R407CTEM", 4, 0).size(), 10u);
    EXPECT_EQ(catalogue().polynomial("R407CTCM", 4, 0).size(), 10u);
    std::istringstream report(readFile(QUENDRIX_CATALOGUE_FIT_REPORT));
    std::string line;
    int found = 0;
    while (std::getline(report, line)) {
        // rfind at position 0 is a prefix test: only lines starting with R407CT count, their error
        // follows the last tab, and exactly two are expected.
        if (line.rfind("R407CT", 0) != 0)
            continue;
        EXPECT_LT(catalogueNumber(line.substr(line.rfind('\t') + 1)), 0.1) << line;
        ++found;
    }
    EXPECT_EQ(found, 2);
}

TEST(Catalogue, EveryKeyACompressorNamesExists)
{
    // The columns are read by index below: 0 to 2 name the compressor, 3 to 5 are polynomial keys,
    // 6 and 7 motors, and 8 and 9 limits.
    const auto compressors = catalogue().rows(
        "SELECT fSerieID, fModelID, fRefrigerantID, fPolynomialQ0ID, fPolynomialPassID, fPolynomialShID, fMotorFullID, "
        "fMotorSmallID, fLimitID, fLimitEconomizedID, fHasFullSmallMotor FROM tCompressors");
    ASSERT_FALSE(compressors.empty());
    int missingMotors = 0;
    for (const auto& c : compressors) {
        const std::string name = c[0] + " " + c[1] + " " + c[2];
        EXPECT_FALSE(fields(c[3], 0).empty()) << name;
        EXPECT_FALSE(fields(c[4], 1).empty()) << name;
        // A "-" in this column stands for no polynomial; any other key needs type 3 rows.
        EXPECT_TRUE(c[5] == "-" || !fields(c[5], 3).empty()) << name;
        // Each motor key must have a 50 Hz row exactly when the sample range gives the model a
        // motor; a motorless model adds two to missingMotors.
        for (int column : {6, 7}) {
            const bool found = !catalogue().rows("SELECT 1 FROM tMotors WHERE fMotorID = ? AND fhz = 50", {c[column]}).empty();
            if (!found)
                ++missingMotors;
            EXPECT_EQ(found, !isMissingMotorModel(c[0], c[1])) << name;
        }
        // Both the plain and the economized limit keys need an application limit row, which is
        // type 0.
        for (int column : {8, 9})
            EXPECT_FALSE(catalogue().rows("SELECT 1 FROM tLimits WHERE fLimitID = ? AND fType = 0", {c[column]}).empty())
                << name;
        EXPECT_FALSE(catalogue().rows("SELECT 1 FROM tRefrigeranti WHERE fRefrigeranteId = ?", {c[2]}).empty()) << name;
    }
    // Makes sure the motorless case really occurs, so the check above is exercised both ways.
    EXPECT_GT(missingMotors, 0) << "the range keeps a model without motor data";
}

TEST(Catalogue, EveryLimitCurveIsClosedWithAtLeastFourPoints)
{
    const auto limits = catalogue().rows("SELECT fLimitID, fType, fPoints FROM tLimits");
    ASSERT_FALSE(limits.empty());
    for (const auto& l : limits) {
        const std::vector<Point> points = envelopePoints(l[2]);
        // A closed curve repeats its first point at the end, so four points are the fewest that
        // can enclose an area.
        ASSERT_GE(points.size(), 4u) << l[0] << " type " << l[1];
        EXPECT_EQ(points.front().x, points.back().x) << l[0] << " type " << l[1];
        EXPECT_EQ(points.front().y, points.back().y) << l[0] << " type " << l[1];
    }
}

// The over limit is the region beyond which no compressor may run, the application limit
// included: the envelope graph frames itself on it, so an over limit that left part of the
// application limit outside would cut the envelope off the graph.
TEST(Catalogue, EveryOverLimitEnclosesItsApplicationLimit)
{
    // Pairs each over limit (type -1) with the application limit (type 0) of the same key, so that
    // every vertex of the latter can be tested against the former.
    const auto overLimits = catalogue().rows(
        "SELECT o.fLimitID, o.fPoints, a.fPoints FROM tLimits o JOIN tLimits a ON a.fLimitID = o.fLimitID AND a.fType = 0 "
        "WHERE o.fType = -1");
    ASSERT_FALSE(overLimits.empty());
    for (const auto& l : overLimits) {
        const Polygon over(envelopePoints(l[1]));
        for (const Point& p : envelopePoints(l[2]))
            EXPECT_TRUE(over.contains(p)) << l[0] << " (" << p.x << ", " << p.y << ")";
    }
}

TEST(Catalogue, InverterRowsBelongExactlyToTheThreeInverterSeries)
{
    const std::set<std::string> inverterSeries{"PQM-GB", "PQM-GC", "PQM-GD"};
    // The series list alone decides which rows count as inverter rows: any fHasInverter other than
    // "0" must match membership in it. Inverter rows must carry fields 22, 26 and 30 for PQM-GD
    // and 100 for the other two, in both capacity (type 0) and power (type 1).
    for (const auto& c : catalogue().rows("SELECT fSerieID, fModelID, fHasInverter, fPolynomialQ0ID FROM tCompressors")) {
        const bool inverter = inverterSeries.count(c[0]) > 0;
        EXPECT_EQ(c[2] != "0", inverter) << c[0] << " " << c[1];
        if (!inverter)
            continue;
        const std::set<double> expected = c[0] == "PQM-GD" ? std::set<double>{22, 26, 30} : std::set<double>{100};
        EXPECT_EQ(fields(c[3], 0), expected) << c[0] << " " << c[1];
        EXPECT_EQ(fields(c[3], 1), expected) << c[0] << " " << c[1];
    }
}

TEST(Catalogue, StepAndSpeedRowsFollowTheSeries)
{
    for (const auto& c : catalogue().rows("SELECT fSerieID, fModelID, fPolynomialQ0ID FROM tCompressors WHERE fHasInverter = 0")) {
        const auto series = std::find_if(sampleRange().series.begin(), sampleRange().series.end(), [&](const SeriesDescription& s) { return s.id == c[0]; });
        // A series missing from the range description fails here, before the iterator is
        // dereferenced.
        ASSERT_NE(series, sampleRange().series.end());
        std::set<double> expected;
        // Fixed-speed rows take the series speeds or, when it lists none, its steps; steps 100 and
        // 50 with no speeds expect the fields {50, 100}.
        for (int v : series->speeds.empty() ? series->steps : series->speeds)
            expected.insert(v);
        EXPECT_EQ(fields(c[2], 0), expected) << c[0] << " " << c[1];
        EXPECT_EQ(fields(c[2], 1), expected) << c[0] << " " << c[1];
    }
}

TEST(Catalogue, RefrigerantComponentsAreFluidFilesWhoseFractionsMakeOne)
{
    for (const auto& r : catalogue().rows("SELECT fRefrigeranteId FROM tRefrigeranti")) {
        double sum = 0;
        const auto components = catalogue().rows("SELECT fFluido, fPFluido FROM tFluidi WHERE fRefrigeranteId = ?", {r[0]});
        ASSERT_FALSE(components.empty()) << r[0];
        for (const auto& c : components) {
            EXPECT_TRUE(std::filesystem::exists(dataPath("Fluids/" + c[0]))) << c[0];
            sum += catalogueNumber(c[1]);
        }
        // The mass fractions must sum to one within 1e-9, which allows only rounding error in the
        // stored text.
        EXPECT_NEAR(sum, 1, 1e-9) << r[0];
    }
}

// On the 5 K grid of each application limit at full load: capacity rises with the evaporating
// and falls with the condensing temperature, and the COP stays within what real machines reach.
TEST(Catalogue, CapacityAndCopBehaveLikeRealCompressors)
{
    // The subquery picks each compressor's largest capacity field not above 1450: fields {50, 100}
    // give 100. With no such field it returns Null, which reads as "" and makes catalogueNumber
    // throw.
    const auto compressors = catalogue().rows(
        "SELECT c.fSerieID, c.fModelID, c.fRefrigerantID, c.fPolynomialQ0ID, l.fPoints, "
        "(SELECT MAX(fField) FROM tPolynomials p WHERE p.fPolynomialID = c.fPolynomialQ0ID AND p.fType = 0 AND p.fField <= 1450) "
        "FROM tCompressors c JOIN tLimits l ON l.fLimitID = c.fLimitID AND l.fType = 0");
    ASSERT_FALSE(compressors.empty());
    for (const auto& c : compressors) {
        const std::string name = c[0] + " " + c[1] + " " + c[2];
        const double field = catalogueNumber(c[5]);
        const std::vector<double> q = catalogue().polynomial(c[3], 0, field);
        const std::vector<double> p = catalogue().polynomial(c[3], 1, field);
        ASSERT_EQ(q.size(), 10u) << name << ": no capacity row for the field " << c[5];
        ASSERT_EQ(p.size(), 10u) << name << ": no power row for the field " << c[5];
        // At each grid point inside the envelope, one kelvin more on x must raise capacity and one
        // more on y must lower it.
        for (const Point& g : gridInside(Polygon(envelopePoints(c[4])))) {
            const double capacity = evaluate(q, capacityTerms, g.x, g.y);
            EXPECT_GT(evaluate(q, capacityTerms, g.x + 1, g.y), capacity) << name << " at " << g.x << "/" << g.y;
            EXPECT_LT(evaluate(q, capacityTerms, g.x, g.y + 1), capacity) << name << " at " << g.x << "/" << g.y;
            // The power polynomial is evaluated with the same capacityTerms as capacity, and COP
            // is their ratio, bounded between 0.8 and 10.
            const double cop = capacity / evaluate(p, capacityTerms, g.x, g.y);
            EXPECT_GT(cop, 0.8) << name << " at " << g.x << "/" << g.y;
            EXPECT_LT(cop, 10) << name << " at " << g.x << "/" << g.y;
        }
    }
}

// The committed polynomials against the physics itself, for one compressor: the fit report
// cannot hide a fault of the writer.
TEST(Catalogue, CommittedPolynomialsReproduceThePhysics)
{
    const SeriesDescription& series = *std::find_if(sampleRange().series.begin(), sampleRange().series.end(),
                                                    [](const SeriesDescription& s) { return s.id == "KVT-A"; });
    const ModelDescription& model = *std::find_if(series.models.begin(), series.models.end(),
                                                  [](const ModelDescription& m) { return m.id == "J21"; });
    // The fluid is built from the component files of R134A in the sample range, and cycle computes
    // the rating state at each grid point.
    FluidLibraryProperties fluid(dataPath("Fluids"), sampleRange().refrigerant("R134A").components);
    RatingCycle cycle(fluid);
    const std::string id = "KVT-A J21 R134A";
    const auto envelope = catalogue().rows("SELECT fPoints FROM tLimits WHERE fLimitID = 'KVT-A R134A' AND fType = 0");
    ASSERT_EQ(envelope.size(), 1u);
    // A polynomial field equals the step in percent, while perform takes the step as a fraction:
    // 50 becomes 0.5.
    for (double step : {100.0, 50.0}) {
        const std::vector<double> q = catalogue().polynomial(id, 0, step);
        const std::vector<double> p = catalogue().polynomial(id, 1, step);
        ASSERT_EQ(q.size(), 10u) << id << ": no capacity row for " << step << " %";
        ASSERT_EQ(p.size(), 10u) << id << ": no power row for " << step << " %";
        for (const Point& g : gridInside(Polygon(envelopePoints(envelope[0][0])))) {
            const Performance physics = perform(series.kind, model, {step / 100, 1, 0}, cycle, g);
            // Both the stored capacity and the stored power must agree with the physics within one
            // percent at every grid point.
            EXPECT_NEAR(evaluate(q, capacityTerms, g.x, g.y) / physics.capacity, 1, 0.01) << step << "% at " << g.x << "/" << g.y;
            EXPECT_NEAR(evaluate(p, capacityTerms, g.x, g.y) / physics.power, 1, 0.01) << step << "% at " << g.x << "/" << g.y;
        }
    }
}
