/*
 * Derives sample outer dimensions from a model's displacement with one linear formula per
 * dimension for each kind of machine, rounded to 5 mm. It also picks the models that the pictures
 * draw, and both picks throw for a series without models.
 */
#include "tools/pictures/CompressorDimensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

int roundedTo5(double mm)
{
    // lround rounds halves away from zero: 512.5 mm gives 102.5, then 103, then 515 mm.
    return int(std::lround(mm / 5) * 5);
}

} // namespace

CompressorDimensions dimensionsOf(const SeriesDescription& s, const ModelDescription& m)
{
    const double v = m.displacement;
    if (s.kind == CompressorKind::Reciprocating)
        return {roundedTo5(520 + 4.2 * v), roundedTo5(380 + 1.6 * v), roundedTo5(330 + 1.3 * v)};
    // An inverter series adds 140 mm to the height of a screw.
    const double driveBox = s.inverter ? 140 : 0;
    return {roundedTo5(820 + 2.3 * v), roundedTo5(420 + 0.7 * v + driveBox), roundedTo5(340 + 0.6 * v)};
}

int cylinderHeadsOf(const SeriesDescription& s, const ModelDescription& m)
{
    // Half the cylinder count, at least 1: 4 cylinders give 2 heads, and 1 or 3 cylinders give 1
    // head.
    return s.kind == CompressorKind::Reciprocating ? std::max(1, m.sheet.cylinders / 2) : 0;
}

namespace {

void needModels(const SeriesDescription& s)
{
    if (s.models.empty())
        throw std::runtime_error(s.id + ": a series without models has no pictures");
}

} // namespace

const ModelDescription& representativeModel(const SeriesDescription& s)
{
    needModels(s);
    return s.models.front();
}

const ModelDescription& largestModel(const SeriesDescription& s)
{
    needModels(s);
    // Ties keep the first of the equal models, because max_element returns the first largest.
    return *std::max_element(s.models.begin(), s.models.end(),
                             [](const ModelDescription& a, const ModelDescription& b) { return a.displacement < b.displacement; });
}
