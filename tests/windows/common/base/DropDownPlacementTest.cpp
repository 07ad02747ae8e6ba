/*
 * Runs fitDropDownInView over a table of cases. A drop-down that fits under its field stays there,
 * else it moves above its field, else it goes to the side with more room and is cut to that room.
 * Across, it is shifted into the view or narrowed to the view's width.
 */
#include "windows/common/base/DropDownPlacement.h"

#include <gtest/gtest.h>

// A part in view from 0 to 3000 across and from 375 to 4875 down; a field 285 high.
TEST(DropDownPlacement, InViewUnderItsFieldElseOverItElseOnTheSideWithMoreRoom)
{
    // The view's bottom is 375 + 4500 = 4875.
    const PaneRect inView{0, 375, 3000, 4500};
    const struct
    {
        const char* what;
        PaneRect underField;
        PaneRect expected;
    } cases[] = {
        {"held whole under its field", {120, 1000, 2000, 1500}, {120, 1000, 2000, 1500}},
        {"down to the bottom exactly", {120, 3375, 2000, 1500}, {120, 3375, 2000, 1500}},
        {"too low: over its field", {120, 4000, 2000, 1500}, {120, 2215, 2000, 1500}},
        {"neither side: below, with more room", {120, 2000, 2000, 4000}, {120, 2000, 2000, 2875}},
        {"neither side: above, with more room", {120, 3500, 2000, 4000}, {120, 375, 2000, 2840}},
        {"starting left of the view: shifted in", {-1500, 1000, 2000, 1500}, {0, 1000, 2000, 1500}},
        {"ending right of the view: shifted in", {1500, 1000, 2000, 1500}, {1000, 1000, 2000, 1500}},
        {"wider than the view: as wide", {-1500, 1000, 4125, 1500}, {0, 1000, 3000, 1500}},
    };
    for (const auto& c : cases) {
        // Too low: 4000 + 1500 = 5500 passes 4875, so the list goes above at 4000 - 285 - 1500 =
        // 2215. With neither side fitting at field top 2000, below has 4875 - 2000 = 2875 against
        // 2000 - 285 - 375 = 1340 above. At field top 3500, above has 3500 - 285 - 375 = 2840
        // against 1375 below.
        const PaneRect placed = fitDropDownInView(c.underField, 285, inView);
        EXPECT_EQ(placed.left, c.expected.left) << c.what;
        EXPECT_EQ(placed.top, c.expected.top) << c.what;
        EXPECT_EQ(placed.width, c.expected.width) << c.what;
        EXPECT_EQ(placed.height, c.expected.height) << c.what;
    }
}
