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
        // Less than a window needs, so that every title bar shows a step below the one behind:
        // a short main window, or a large font scale.
        {"windows needing all but a strip of the area", Area, 4, {600, 850}, {1000, 900 - 3 * 24}},
        {"windows needing more than a short area", QRect(0, 0, 420, 205), 3, {563, 477}, {420 - 2 * 24, 205 - 2 * 24}},
        {"windows needing more than the area", Area, 2, {1600, 1000}, {1500 - 24, 900 - 24}},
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
    // Windows that need more than the area are made no smaller than half of it: five steps fit
    // in a short area, the sixth window starts over.
    const QRect area(0, 0, 420, 205);
    const QList<QRect> places = WindowArrangement::cascade(area, 6, {563, 477}, 24);
    const int offsets[] = {0, 24, 48, 72, 96, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(places[i], QRect(QPoint(offsets[i], offsets[i]), QSize(420 - 5 * 24, 205 / 2))) << i;
        EXPECT_TRUE(area.contains(places[i])) << i;
    }
    // One window that needs more than the area gets the area.
    EXPECT_EQ(WindowArrangement::cascade(Area, 1, {1600, 1000}, 24), QList<QRect>{Area});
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
