#pragma once

#include <cstdint>
#include <vector>

// Where a point lies against an outline whose last point repeats its first.
enum PointClass : std::int32_t {
    Undecided = 0,
    Outside = 1,
    OnVertex = 2,
    OnEdge = 3,
    Inside = 4,
};

// The angle of the vector (x, y) in (-π, π], in single precision.
float Atan2(double y, double x);

// Vertices and edges are tested exactly; otherwise the angles the outline sweeps
// around the point are summed: about ±2π inside, about 0 outside. The outline is
// taken as given, with no edge from the last point back to the first; fewer than
// four points are Undecided.
std::int32_t PointInPolygon(const std::vector<double>& X, const std::vector<double>& Y, double px, double py);
