#include "shell/WindowArrangement.h"

#include <gtest/gtest.h>

namespace {

const QRect Area(0, 0, 1500, 900);

} // namespace

TEST(WindowArrangement, ACascadeGivesEachWindowTwoThirdsOrWhatItNeedsAndShowsEveryTitleBar)
{
    const struct
    {
        const char* what;
        QRect area;
        int count;
        QSize needed;
        QSize size;
    } cases[] = {
        {"one window needing little", Area, 1, {100, 15}, {1000, 600}},
        {"four windows needing little", Area, 4, {100, 15}, {1000, 600}},
        {"windows needing more than two-thirds", Area, 3, {1100, 650}, {1100, 650}},
        // Less than two-thirds, so that the steps of every window fit, but what a window needs.
        {"a small area with many windows", QRect(0, 0, 300, 300), 6, {100, 150}, {300 - 5 * 24, 180}},
        {"an area offset in its parent", QRect(10, 20, 1500, 900), 2, {}, {1000, 600}},
    };
    for (const auto& c : cases) {
        const QList<QRect> places = WindowArrangement::cascade(c.area, c.count, c.needed, 24);
        ASSERT_EQ(places.size(), c.count) << c.what;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(places[i].size(), c.size) << c.what;
            EXPECT_TRUE(c.area.contains(places[i])) << c.what << ", window " << i;
            EXPECT_EQ(places[i].topLeft(), c.area.topLeft() + QPoint(24, 24) * i) << c.what << ", window " << i;
        }
    }
}

TEST(WindowArrangement, ACascadeThatCannotStepFurtherStartsAgainFromTheCorner)
{
    // Each window needs all but 50 pixels of the height: two steps fit, the third starts over.
    const QList<QRect> places = WindowArrangement::cascade(Area, 4, {600, 850}, 24);
    const int offsets[] = {0, 24, 48, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(places[i], QRect(QPoint(offsets[i], offsets[i]), QSize(1000, 850))) << i;
        EXPECT_TRUE(Area.contains(places[i])) << i;
    }
    // A window that needs more than the area gets the area, all of them the same.
    for (const QRect& place : WindowArrangement::cascade(Area, 2, {1600, 1000}, 24))
        EXPECT_EQ(place, Area);
}

TEST(WindowArrangement, TilesShareTheAreaToThePixel)
{
    for (const bool horizontal : {true, false}) {
        for (int count = 1; count <= 4; ++count) {
            const QRect area(5, 7, 1001, 703);
            const QList<QRect> places = WindowArrangement::tile(area, count, horizontal);
            ASSERT_EQ(places.size(), count);
            int covered = 0;
            for (int i = 0; i < count; ++i) {
                EXPECT_TRUE(area.contains(places[i]));
                covered += places[i].width() * places[i].height();
                if (i > 0) {
                    const QPoint next = horizontal ? places[i - 1].bottomLeft() + QPoint(0, 1)
                                                   : places[i - 1].topRight() + QPoint(1, 0);
                    EXPECT_EQ(places[i].topLeft(), next) << horizontal << count << i;
                }
            }
            EXPECT_EQ(covered, area.width() * area.height()) << horizontal << count;
        }
    }
}
