/*
 * Checks how GraphLayout places axis labels and titles around a plotting frame. For each picture
 * size it maps the frame's corners through the layout's scale into pixels. It then requires every
 * label and title to lie inside the picture and beside the frame, with no two of them overlapping.
 * The other tests pin the scale's margins and label step, and a title longer than the picture
 * combined with a label gap of zero.
 */
#include "controls/GraphLayout.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QFont labelFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(7);
    return font;
}

// Pixel height given to both the x title and the y title.
constexpr double TitleHeight = 16;

// A named picture size and the frame the layout must place in it.
struct Case
{
    const char* name;
    QSize pixels;
    GraphLayout::Frame frame;
};

// The limits tab and the report's picture, in °C and in °F (the same envelope, -40..15 °C
// by 20..65 °C, framed as the graph frames it), and a cramped picture.
const Case cases[] = {
    {"pane °C", {1000, 350}, {-40, 60, 10, 20}},
    {"pane °F", {1000, 350}, {-40, 149, 59, 68}},
    {"report °C", {409, 292}, {-40, 60, 10, 20}},
    {"report °F", {409, 292}, {-40, 149, 59, 68}},
    {"small °F", {260, 180}, {-40, 149, 59, 68}},
};

TEST(GraphLayout, LabelsAndTitlesWholeApartAndBesideTheFrame)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 5 is the label gap, and labels are expected only at multiples of it.
        const GraphLayout layout(c.pixels, c.frame, 5, labelFont(), TitleHeight, TitleHeight);
        const QRectF picture(QPointF(0, 0), QSizeF(c.pixels));
        // toPixels maps scale units to picture pixels, so the frame corners come out in the same
        // pixels as the label boxes.
        const QTransform toPixels = layout.scale().toPixels(c.pixels);
        const QPointF frameTopLeft = toPixels.map(QPointF(c.frame.left, c.frame.top));
        const QPointF frameBottomRight = toPixels.map(QPointF(c.frame.right, c.frame.bottom));

        const auto xLabels = layout.xLabels();
        const auto yLabels = layout.yLabels();
        EXPECT_GE(xLabels.size(), 4u);
        EXPECT_GE(yLabels.size(), 4u);
        std::vector<QRectF> boxes;
        for (const auto& labels : {xLabels, yLabels})
            for (const GraphLayout::Label& label : labels) {
                EXPECT_TRUE(picture.contains(label.box)) << label.text.toStdString();
                EXPECT_EQ(std::fmod(label.text.toDouble(), 5), 0) << label.text.toStdString();
                boxes.push_back(label.box);
            }
        // Y labels must end left of the frame's left edge, and x labels must start below its
        // bottom edge.
        for (const GraphLayout::Label& label : yLabels)
            EXPECT_LE(label.box.right(), frameTopLeft.x()) << label.text.toStdString();
        for (const GraphLayout::Label& label : xLabels)
            EXPECT_GE(label.box.top(), frameBottomRight.y()) << label.text.toStdString();

        const QRectF xTitle = layout.xTitleBox(150);
        const QRectF yTitle = layout.yTitleBox(150);
        for (const QRectF& title : {xTitle, yTitle}) {
            EXPECT_TRUE(picture.contains(title));
            boxes.push_back(title);
        }
        EXPECT_GE(xTitle.top(), frameBottomRight.y());
        EXPECT_LE(yTitle.right(), frameTopLeft.x());
        EXPECT_GT(yTitle.height(), 0);

        // Pairwise check over all label and title boxes; no two may intersect.
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
    }
}

TEST(GraphLayout, TheMarginIsTenUnitsWhereThatLeavesRoomAndWholeGapsWhereNot)
{
    // Ten pixels to a unit: the Part's range.
    const GraphLayout roomy(QSize(700, 600), {-40, 60, 10, 20}, 5, labelFont(), TitleHeight, TitleHeight);
    // Each scale edge lies ten units past the matching frame value: -40 to -50, 60 to 70, 10 to 20
    // and 20 to 10. The scale therefore spans 70 by 60 units across 700 by 600 pixels.
    EXPECT_EQ(roomy.scale().left, -50);
    EXPECT_EQ(roomy.scale().top, 70);
    EXPECT_EQ(roomy.scale().left + roomy.scale().width, 20);
    EXPECT_EQ(roomy.scale().top + roomy.scale().height, 10);
    EXPECT_EQ(roomy.xLabelStep(), 5);

    // °F on the report's picture: the left and bottom margins grow, by whole gaps.
    const GraphLayout cramped(QSize(409, 292), {-40, 149, 59, 68}, 5, labelFont(), TitleHeight, TitleHeight);
    EXPECT_LT(cramped.scale().left, -50);
    // The left margin grows by whole gaps, so -40 minus the scale's left edge is a multiple of 5.
    // The label step also becomes a larger multiple of 5.
    EXPECT_EQ(std::fmod(-40 - cramped.scale().left, 5), 0);
    EXPECT_GT(cramped.xLabelStep(), 5);
    EXPECT_EQ(std::fmod(cramped.xLabelStep(), 5), 0);
}

TEST(GraphLayout, AnOverlongTitleGetsThePicturesRoomAndNoLabelsWithoutAGap)
{
    // A gap of 0 yields no labels. A 5000 pixel title is cut to the picture less Padding, with the
    // x title starting Padding after the y title ends.
    const GraphLayout layout(QSize(300, 200), {-20, 30, -10, 20}, 0, labelFont(), TitleHeight, TitleHeight);
    EXPECT_TRUE(layout.xLabels().empty());
    EXPECT_TRUE(layout.yLabels().empty());
    const QRectF x = layout.xTitleBox(5000);
    const QRectF y = layout.yTitleBox(5000);
    EXPECT_EQ(x.right(), 300 - GraphLayout::Padding);
    EXPECT_EQ(x.left(), y.right() + GraphLayout::Padding);
    EXPECT_EQ(y.top(), GraphLayout::Padding);
    EXPECT_EQ(y.bottom(), 200 - GraphLayout::Padding);
}

} // namespace
