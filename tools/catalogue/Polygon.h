#pragma once

#include <string>
#include <vector>

struct Point {
    double x = 0; // evaporating dew temperature, C
    double y = 0; // condensing dew temperature, C
};

// A closed limit curve of an envelope; the catalogue stores it with its first point repeated
// at the end.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<Point> corners);

    const std::vector<Point>& corners() const { return m_corners; }
    // Inside, on an edge or on a corner: the engine counts all three as inside.
    bool contains(Point p) const;
    // The catalogue's envelope text: (x,y);(x,y);... closed on the first point.
    std::string envelopeText() const;

private:
    std::vector<Point> m_corners; // not closed
};

// The limits of a box in the plane; a missing side is open.
struct Box {
    double minX = -1e300, maxX = 1e300, minY = -1e300, maxY = 1e300;
};

// The part of the polygon inside the box (the polygon should be convex where the box cuts it).
Polygon clipped(const Polygon& polygon, const Box& box);

// The points of a 5 K grid that lie in the polygon.
std::vector<Point> gridInside(const Polygon& polygon, double step = 5);
