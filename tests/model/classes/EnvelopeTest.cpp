/*
 * Checks the envelope geometry. Atan2 returns float; PointInPolygon reports inside, outside, on an
 * edge, on a vertex or undecided. Point collections keep left and right corners from the extremes
 * they have seen, and a limit has drawing defaults and clamps its width. A collection of limits
 * spans the corners of every limit, refuses a limit without points, and finds the limits that hold
 * a point or have a given type.
 */
#include "core/KeyedCollection.h"
#include "model/PointInPolygon.h"
#include "model/clsLimits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double pi = 4.0 * std::atan(1.0);

std::shared_ptr<clsLimit> limit(std::initializer_list<std::pair<double, double>> points, int type = 0)
{
    auto result = std::make_shared<clsLimit>();
    for (const auto& [x, y] : points)
        result->Points().add(x, y);
    result->setLimitType(type);
    return result;
}

// Atan2(0, 0) is 0, and on the negative x axis it gives +pi, not -pi.
TEST(Envelope, Atan2Cases)
{
    const struct {
        double y, x;
        float expected;
    } cases[] = {
        {1, 0, float(pi / 2)},
        {-1, 0, float(-pi / 2)},
        {0, 0, 0},
        {0, 1, 0},
        {0, -1, float(pi)},
        {1, 1, float(pi / 4)},
        {1, -1, float(3 * pi / 4)},
        {-1, -1, float(-3 * pi / 4)},
        {-1, 1, float(-pi / 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Atan2(c.y, c.x), c.expected) << c.y << ", " << c.x;
    // Float pi widened back to double is 3.1415927410125732, so the result is rounded to float.
    EXPECT_EQ(double(Atan2(0, -1)), 3.1415927410125732);
}

TEST(Envelope, PointInTheSquareEitherWayRound)
{
    // The same square runs counterclockwise and clockwise, each closed by repeating its first
    // point. Every case must give the same answer in both directions.
    const std::vector<double> counterX{0, 10, 10, 0, 0}, counterY{0, 0, 10, 10, 0};
    const std::vector<double> clockX{0, 0, 10, 10, 0}, clockY{0, 10, 10, 0, 0};
    const struct {
        double x, y;
        int expected;
    } cases[] = {
        {5, 5, Inside},   {15, 5, Outside}, {10, 10, OnVertex}, {0, 0, OnVertex}, {5, 0, OnEdge},
        {10, 5, OnEdge},  {0, 5, OnEdge},   {5, 10, OnEdge},    {-1, -1, Outside}, {9.999, 0.001, Inside},
        {5, 10.0001, Outside},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointInPolygon(counterX, counterY, c.x, c.y), c.expected) << c.x << ", " << c.y;
        EXPECT_EQ(PointInPolygon(clockX, clockY, c.x, c.y), c.expected) << c.x << ", " << c.y << " clockwise";
    }
}

TEST(Envelope, OutlinesThatAreNotClosedAsGiven)
{
    // Fewer than four points decide nothing, not even for a vertex.
    EXPECT_EQ(PointInPolygon({0, 10, 0}, {0, 0, 10}, 0, 0), Undecided);
    // With three points even a point inside the triangle's area is undecided.
    EXPECT_EQ(PointInPolygon({0, 10, 0}, {0, 0, 10}, 2, 2), Undecided);
    // No edge back from the last point to the first: beside the open side the angles
    // do not cancel, while the closed square puts the same point outside.
    EXPECT_EQ(PointInPolygon({0, 10, 10, 0}, {0, 0, 10, 10}, -1, 5), Undecided);
    EXPECT_EQ(PointInPolygon({0, 10, 10, 0, 0}, {0, 0, 10, 10, 0}, -1, 5), Outside);
}

// The left corner pairs the smallest x with the largest y, and the right corner the largest x with
// the smallest y. So (1, 5), (3, 2), (2, 9) give a left corner of (1, 9) and a right corner of (3,
// 2).
TEST(Envelope, PointCornersOnlyGrow)
{
    clsPoints points;
    EXPECT_EQ(points.getLeftPoint(), nullptr);
    EXPECT_EQ(points.getRightPoint(), nullptr);
    points.add(1, 5);
    points.add(3, 2);
    points.add(2, 9);
    EXPECT_EQ(points.getLeftPoint()->x(), 1);
    EXPECT_EQ(points.getLeftPoint()->Y(), 9);
    EXPECT_EQ(points.getRightPoint()->x(), 3);
    EXPECT_EQ(points.getRightPoint()->Y(), 2);

    // Removing item 2, (3, 2), moves (2, 9) into position 2, yet the right corner still reads (3,
    // 2): corners are not recomputed on removal.
    points.Remove(2);
    EXPECT_EQ(points.Count(), 2);
    EXPECT_EQ(points.Item(2)->Y(), 9);
    EXPECT_EQ(points.getRightPoint()->x(), 3);
    EXPECT_EQ(points.getRightPoint()->Y(), 2);
    // Reading past the end gives null, but removing past the end throws CollectionError.
    EXPECT_EQ(points.Item(3), nullptr);
    EXPECT_THROW(points.Remove(3), CollectionError);

    // ClearAll also resets the corners to null.
    points.ClearAll();
    EXPECT_EQ(points.Count(), 0);
    EXPECT_EQ(points.getLeftPoint(), nullptr);
}

// A new limit is visible, with width 1, style 0 and colour 0. Widths of zero or below are stored
// as 1.
TEST(Envelope, LimitDefaultsAndWidth)
{
    clsLimit l;
    EXPECT_TRUE(l.Visible());
    EXPECT_EQ(l.DrawWidth(), 1);
    EXPECT_EQ(l.DrawStyle(), 0);
    EXPECT_EQ(l.Color(), 0);
    EXPECT_EQ(&l.Points(), &l.Points());
    EXPECT_EQ(l.LeftPoint(), nullptr);
    for (int width : {0, -3}) {
        l.setDrawWidth(width);
        EXPECT_EQ(l.DrawWidth(), 1);
    }
    l.setDrawWidth(3);
    EXPECT_EQ(l.DrawWidth(), 3);
}

// The corners mix values from both limits. Left x -40 and right y 20 come from the first, left y
// 70 and right x 15 from the second.
TEST(Envelope, LimitsCornersSpanEveryLimit)
{
    clsLimits limits;
    EXPECT_EQ(limits.getLeftPoint(), nullptr);
    limits.add(limit({{-40, 20}, {10, 20}, {10, 60}, {-40, 60}, {-40, 20}}));
    limits.add(limit({{-30, 25}, {15, 25}, {15, 70}, {-30, 70}, {-30, 25}}, 2));
    EXPECT_EQ(limits.getLeftPoint()->x(), -40);
    EXPECT_EQ(limits.getLeftPoint()->Y(), 70);
    EXPECT_EQ(limits.getRightPoint()->x(), 15);
    EXPECT_EQ(limits.getRightPoint()->Y(), 20);

    // Unlike clsPoints::Remove, a missing index gives false instead of throwing. After the removal
    // the right corner keeps x = 15 from the removed limit.
    EXPECT_FALSE(limits.Remove(3));
    EXPECT_TRUE(limits.Remove(2));
    EXPECT_EQ(limits.Count(), 1);
    EXPECT_EQ(limits.getRightPoint()->x(), 15);
    EXPECT_EQ(limits.Item(2), nullptr);
}

// The exception's message carries the limit's description, and the rejected limit leaves no trace:
// the count is 0 and there is no corner.
TEST(Envelope, LimitWithoutPointsCannotJoin)
{
    clsLimits limits;
    auto empty = std::make_shared<clsLimit>();
    empty->setDescription("Oil cooling limit");
    empty->setLimitType(2);
    try {
        limits.add(empty);
        FAIL() << "a limit without points joined the envelope";
    } catch (const LimitWithoutPoints& error) {
        EXPECT_NE(std::string(error.what()).find("Oil cooling limit"), std::string::npos);
    }
    EXPECT_EQ(limits.Count(), 0);
    EXPECT_EQ(limits.getLeftPoint(), nullptr);
}

TEST(Envelope, LimitsFromPointAndByType)
{
    clsLimits empty;
    // Even with no limits, a collection comes back; it is never null.
    ASSERT_NE(empty.GetLimitsFromPoint(0, 0), nullptr);
    EXPECT_EQ(empty.GetLimitsFromPoint(0, 0)->Count(), 0);

    clsLimits limits;
    limits.add(limit({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 0));
    limits.add(limit({{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}}, 2));
    limits.add(limit({{0, 0}, {5, 0}, {5, 5}}, 3)); // too few points to hold anything
    limits.add(limit({{20, 20}, {30, 20}, {30, 30}, {20, 30}, {20, 20}}, 2));

    const struct {
        double x, y;
        QList<int> types;
    } cases[] = {
        {2, 2, {0, 2}},      // inside both
        {5, 2, {0, 2}},      // on the edge of the small one
        {5, 5, {0, 2}},      // on its vertex
        {8, 8, {0}},         // only the large one
        {25, 25, {2}},       // the far one
        {-1, -1, {}},        // none
    };
    // Types come out in insertion order, and points on an edge or vertex count as held. The
    // three-point limit never matches.
    for (const auto& c : cases) {
        const auto found = limits.GetLimitsFromPoint(c.x, c.y);
        QList<int> types;
        for (const clsLimit* l : *found)
            types << l->LimitType();
        EXPECT_EQ(types, c.types) << c.x << ", " << c.y;
    }
    EXPECT_EQ(limits.GetLimitsFromPoint(2, 2)->Item(2), limits.Item(2)); // the same limit, shared

    // With two limits of type 2, GetLimitType returns item 2, the earlier one. A type that is
    // absent gives null.
    EXPECT_EQ(limits.GetLimitType(2), limits.Item(2));
    EXPECT_EQ(limits.GetLimitType(7), nullptr);
    EXPECT_TRUE(limits.FindLimitType(3));
    EXPECT_FALSE(limits.FindLimitType(-1));
}

} // namespace
