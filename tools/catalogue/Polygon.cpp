/*
 * Holds an envelope's limit curve as an unclosed list of corners, tests points against it, writes
 * it as catalogue text and cuts it to a box. clipped runs one Sutherland-Hodgman pass per box side
 * and builds a new Polygon, so the constructor's three-corner rule also applies to the result.
 * gridInside scans the bounding box and keeps the points contains accepts.
 */
#include "tools/catalogue/Polygon.h"

#include "tools/catalogue/NumberText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

Polygon::Polygon(std::vector<Point> corners) : m_corners(std::move(corners))
{
    // A closing corner equal to the first is dropped, so a curve given in the catalogue's closed
    // form and one given open end up the same.
    if (m_corners.size() >= 2 && m_corners.front().x == m_corners.back().x && m_corners.front().y == m_corners.back().y)
        m_corners.pop_back();
    if (m_corners.size() < 3)
        throw std::runtime_error("a limit curve needs at least three corners");
}

bool Polygon::contains(Point p) const
{
    const size_t n = m_corners.size();
    int winding = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point a = m_corners[i];
        const Point b = m_corners[(i + 1) % n];
        // The cross product is positive when p lies left of edge a→b and zero on the edge's line.
        // Together with the bounding check, this catches points on edges and corners.
        const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        const bool withinX = p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x);
        const bool withinY = p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
        if (cross == 0 && withinX && withinY)
            return true;
        // Winding number: an upward edge with p on its left adds one, and a downward edge with p
        // on its right subtracts one. For the square (0,0),(10,0),(10,10),(0,10) and p = (5,5),
        // only the right edge counts, giving 1.
        if (a.y <= p.y) {
            if (b.y > p.y && cross > 0)
                ++winding;
        } else if (b.y <= p.y && cross < 0) {
            --winding;
        }
    }
    return winding != 0;
}

std::string Polygon::envelopeText() const
{
    std::string text;
    // Running to size() inclusive repeats the first corner at the end, so a triangle writes four
    // points.
    for (size_t i = 0; i <= m_corners.size(); ++i) {
        const Point& p = m_corners[i % m_corners.size()];
        if (i > 0)
            text += ';';
        text.append(1, '(').append(numberText(p.x)).append(1, ',').append(numberText(p.y)).append(1, ')');
    }
    return text;
}

namespace {

// One Sutherland-Hodgman pass: keeps the side of the line where inside() holds.
std::vector<Point> clipSide(const std::vector<Point>& in, const std::function<bool(Point)>& inside,
                            const std::function<Point(Point, Point)>& crossing)
{
    std::vector<Point> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const Point current = in[i];
        const Point previous = in[(i + in.size() - 1) % in.size()];
        if (inside(current)) {
            if (!inside(previous))
                out.push_back(crossing(previous, current));
            out.push_back(current);
        } else if (inside(previous)) {
            out.push_back(crossing(previous, current));
        }
    }
    return out;
}

// Crossings are kept to a tenth of a kelvin, as a data sheet draws them.
double tenth(double value)
{
    return std::round(value * 10) / 10;
}

Point atX(Point a, Point b, double x)
{
    // Only called for an edge whose ends lie on opposite sides of x, so b.x - a.x is never zero
    // here; atY does the same with y.
    return {x, tenth(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x))};
}

Point atY(Point a, Point b, double y)
{
    return {tenth(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y)), y};
}

} // namespace

Polygon clipped(const Polygon& polygon, const Box& box)
{
    std::vector<Point> p = polygon.corners();
    p = clipSide(p, [&](Point q) { return q.x >= box.minX; }, [&](Point a, Point b) { return atX(a, b, box.minX); });
    p = clipSide(p, [&](Point q) { return q.x <= box.maxX; }, [&](Point a, Point b) { return atX(a, b, box.maxX); });
    p = clipSide(p, [&](Point q) { return q.y >= box.minY; }, [&](Point a, Point b) { return atY(a, b, box.minY); });
    p = clipSide(p, [&](Point q) { return q.y <= box.maxY; }, [&](Point a, Point b) { return atY(a, b, box.maxY); });
    // Rounding crossings to a tenth can make neighbours coincide, so repeated corners are removed,
    // including a last one equal to the first.
    std::vector<Point> unique;
    for (const Point& q : p)
        if (unique.empty() || unique.back().x != q.x || unique.back().y != q.y)
            unique.push_back(q);
    while (unique.size() > 1 && unique.front().x == unique.back().x && unique.front().y == unique.back().y)
        unique.pop_back();
    return Polygon(std::move(unique));
}

std::vector<Point> gridInside(const Polygon& polygon, double step)
{
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const Point& p : polygon.corners()) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    std::vector<Point> points;
    // Grid lines start at the first multiple of step at or above the minimum: minX = -12.5 with
    // step 5 gives -10.
    for (double x = std::ceil(minX / step) * step; x <= maxX; x += step)
        for (double y = std::ceil(minY / step) * step; y <= maxY; y += step)
            if (polygon.contains({x, y}))
                points.push_back({x, y});
    return points;
}
