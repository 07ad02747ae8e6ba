/*
 * Tests the point-in-polygon rule, the text form of an envelope, clipping against a partly bounded
 * box, and the grid of five-kelvin points that falls inside a curve.
 */
#include "tools/catalogue/Polygon.h"

#include <gtest/gtest.h>

TEST(Polygon, CountsEdgesAndCornersAsInside)
{
    const Polygon square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Case {
        Point p;
        bool inside;
    };
    // Corners and edge points count as inside. A point 0.1 outside the left edge does not.
    for (const Case& c : {Case{{5, 5}, true}, Case{{15, 5}, false}, Case{{10, 10}, true}, Case{{5, 0}, true},
                          Case{{10, 5}, true}, Case{{-0.1, 5}, false}})
        EXPECT_EQ(square.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Polygon, WritesTheClosedEnvelopeText)
{
    const Polygon curve({{-10, 30}, {-10, 55}, {12.5, 60}});
    // The text repeats the first corner at the end to close the shape.
    EXPECT_EQ(curve.envelopeText(), "(-10,30);(-10,55);(12.5,60);(-10,30)");
    // An already closed list of corners is not closed twice.
    EXPECT_EQ(Polygon({{-10, 30}, {-10, 55}, {12.5, 60}, {-10, 30}}).envelopeText(), curve.envelopeText());
}

TEST(Polygon, ClipsToABoxWithOpenSides)
{
    const Polygon triangle({{0, 0}, {20, 0}, {0, 20}});
    Box box;
    // Only maxX is set. With the other sides open, the hypotenuse x + y = 20 is cut at x = 5, y =
    // 15, and the corner (20, 0) becomes (5, 0).
    box.maxX = 5;
    const Polygon part = clipped(triangle, box);
    EXPECT_EQ(part.envelopeText(), "(0,0);(5,0);(5,15);(0,20);(0,0)");
}

TEST(Polygon, GridHoldsTheFiveKelvinPointsInside)
{
    const Polygon curve({{-12, 20}, {-12, 31}, {3, 31}, {3, 20}});
    // The multiples of 5 inside x from -12 to 3 are -10, -5 and 0; those inside y from 20 to 31
    // are 20, 25 and 30.
    const std::vector<Point> grid = gridInside(curve);
    // x from -10 to 0, y from 20 to 30, three values each.
    ASSERT_EQ(grid.size(), 9u);
    EXPECT_EQ(grid.front().x, -10);
    // The first grid point is the lowest x with the lowest y.
    EXPECT_EQ(grid.front().y, 20);
}
