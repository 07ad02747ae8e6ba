/*
 * Checks that CaptionPlacement puts a caption box beside an anchor inside a 400 by 300 picture,
 * clear of the picture's edges, of given curves and label rectangles, and of captions it placed
 * before.
 */
#include "controls/CaptionPlacement.h"

#include <gtest/gtest.h>

namespace {

const QRectF Picture(0, 0, 400, 300);
const QSizeF Caption(40, 14);

TEST(CaptionPlacement, BesideTheAnchorWhereNothingElseStands)
{
    // With a 40 by 14 caption and gap 3, right below is anchor + 3. Left below puts the right edge
    // at x - 3 (390 - 43 = 347). Above puts the bottom at y - 3 (295 - 17 = 278, 100 - 17 = 83). A
    // label covering both right spots sends it left below (100 - 43 = 57).
    const struct
    {
        const char* name;
        QPointF anchor;
        std::vector<QPolygonF> curves;
        std::vector<QRectF> texts;
        QPointF expectedTopLeft;
    } cases[] = {
        {"free: right below", {100, 100}, {}, {}, {103, 103}},
        {"at the right edge: left below", {390, 100}, {}, {}, {347, 103}},
        {"at the bottom edge: right above", {100, 295}, {}, {}, {103, 278}},
        {"a curve running right below: right above",
         {100, 100}, {QPolygonF({{100, 100}, {160, 130}})}, {}, {103, 83}},
        {"a label right below and above: left below", {100, 100}, {}, {QRectF(103, 83, 50, 40)}, {57, 103}},
    };
    for (const auto& c : cases) {
        CaptionPlacement placement(Picture, c.curves, c.texts);
        EXPECT_EQ(placement.place(c.anchor, Caption, 3).topLeft(), c.expectedTopLeft) << c.name;
    }
}

TEST(CaptionPlacement, CaptionsAtOnePointStandApart)
{
    CaptionPlacement placement(Picture, {}, {});
    std::vector<QRectF> boxes;
    for (int i = 0; i < 4; ++i)
        boxes.push_back(placement.place({200, 150}, Caption, 3));
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(Picture.contains(boxes[i]));
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
    }
}

} // namespace
