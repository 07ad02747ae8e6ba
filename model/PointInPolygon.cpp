/*
 * Classifies a point against an outline by exact vertex and edge tests, then by summing the signed
 * angles the edges sweep around it, taken from Atan2.
 */
#include "model/PointInPolygon.h"

#include <cmath>

namespace {

const double pi = 4.0 * std::atan(1.0);

} // namespace

float Atan2(double y, double x)
{
    if (x == 0.0) {
        if (y > 0.0)
            return static_cast<float>(pi / 2.0);
        if (y < 0.0)
            return static_cast<float>(-pi / 2.0);
        return 0.0f;
    }
    // On the negative x-axis the angle is π, never -π.
    if (y == 0.0)
        return x > 0.0 ? 0.0f : static_cast<float>(pi);
    const double angle = std::atan(y / x);
    if (x > 0.0)
        return static_cast<float>(angle);
    return static_cast<float>(y > 0.0 ? angle + pi : angle - pi);
}

std::int32_t PointInPolygon(const std::vector<double>& X, const std::vector<double>& Y, double px, double py)
{
    const size_t count = X.size();
    if (count < 4)
        return Undecided;
    for (size_t i = 0; i < count; ++i) {
        if (px == X[i] && py == Y[i])
            return OnVertex;
    }
    double sum = 0.0;
    for (size_t i = 0; i + 1 < count; ++i) {
        const double ax = X[i] - px, ay = Y[i] - py;
        const double bx = X[i + 1] - px, by = Y[i + 1] - py;
        // A zero cross product with a negative dot product puts the point strictly between the two
        // vertices.
        if (ax * by - ay * bx == 0.0 && ax * bx + ay * by < 0.0)
            return OnEdge;
        const double theta = Atan2(ay, ax);
        // This is b rotated back by a's angle, so Atan2(v, u) is the signed angle from a to b;
        // around a square's centre each edge adds π/2, summing to 2π.
        const double u = bx * std::cos(theta) + by * std::sin(theta);
        const double v = by * std::cos(theta) - bx * std::sin(theta);
        sum += Atan2(v, u);
    }
    if (std::abs(sum) < 0.0001)
        return Outside;
    // Sums between 0.0001 and π stay Undecided.
    if (std::abs(sum) > pi)
        return Inside;
    return Undecided;
}
