#include "ClassicPalette.h"
#include "EnvelopeFixture.h"
#include "controls/ctlGraph.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr quint32 OverColor = 0x0000FF;
constexpr quint32 GridColor = 0xE0E0E0;
constexpr quint32 FrequencyColor = 0x00A000;
constexpr quint32 HiddenColor = 0x123456;
constexpr quint32 OnePointColor = 0x654321;

// The over limit spans Ted -40..15 and Tcd 20..65; the application limit has an edge at Ted -10.
QList<LimitSpec> partEnvelope()
{
    return {
        {-1, OverColor, {{-40, 20}, {-40, 55}, {-30, 65}, {15, 65}, {15, 20}, {-40, 20}}, "Over limit", "", 2, 1},
        {0, 0x000000, {{-30, 25}, {-30, 55}, {-10, 55}, {-10, 25}, {-30, 25}}, "Application limit", "", 3},
        {4, 0x808080, {{-25, 30}, {-20, 35}, {-15, 35}}, "Capacity 25%", "25%"},
        {12, FrequencyColor, {{-5, 30}, {0, 35}, {10, 35}}, "50 Hz", " 50Hz "},
        {8, HiddenColor, {{-35, 30}, {0, 50}}, "Zone", "", 1, 0, false},
        {7, OnePointColor, {{5, 50}}, "Oil filter", "filter"},
    };
}

class GraphTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useClassicPalette();
        // 700 x 600 pixels: ten pixels to a degree on the envelope's range of 70 x 60.
        graph.Move(0, 0, 700 * 15, 600 * 15);
        graph.setGridColor(GridColor);
        graph.setGridVisible(true);
    }

    void showEnvelope(const QList<LimitSpec>& shapes)
    {
        graph.setLimits(makeEnvelope(shapes));
        graph.setPoint(clsPoint(2, 40));
        graph.DrawLimit();
    }

    QPoint pixelOf(double x, double y) const
    {
        return graph.userScale().toPixels(graph.size()).map(QPointF(x, y)).toPoint();
    }

    QColor pixel(double x, double y) const
    {
        const QPoint at = pixelOf(x, y);
        return graph.PictureImage().pixelColor(at);
    }

    void expectRange(double left, double top, double right, double bottom) const
    {
        const GraphScale& scale = graph.userScale();
        EXPECT_EQ(scale.left, left);
        EXPECT_EQ(scale.top, top);
        EXPECT_EQ(scale.left + scale.width, right);
        EXPECT_EQ(scale.top + scale.height, bottom);
    }

    ctlGraph graph{QStringLiteral("limitgraph")};
};

TEST_F(GraphTest, CornersAreLoweredByTheLastDigitOfTheirText)
{
    const struct { double value, corner; } cases[] = {
        {37, 30}, {55, 50}, {60, 60}, {-25, -30}, {-23, -26}, {12.5, 7.5}, {0, 0},
        {0.1 + 0.2, 0.1 + 0.2 - 3}, // the text is "0.3" (15 digits), not ...04
        // -10 °C and -40 °C in °F through kelvin: "14" and "-40", not "13.9999999999999" and "-40.0000000000001".
        {(-10 + 273.15) * 1.8 - 459.67, (-10 + 273.15) * 1.8 - 459.67 - 4},
        {(-40 + 273.15) * 1.8 - 459.67, (-40 + 273.15) * 1.8 - 459.67}};
    for (const auto& c : cases) {
        // A framing limit of one point: both corners are that point.
        graph.setLimits(makeEnvelope({{-1, OverColor, {{c.value, c.value}}}}));
        graph.DrawLimit();
        EXPECT_EQ(graph.userScale().left, static_cast<float>(c.corner - 10)) << c.value;
        EXPECT_EQ(graph.userScale().top, static_cast<float>(c.corner + 10)) << c.value;
    }
}

TEST_F(GraphTest, TheOverLimitFramesTheRange)
{
    showEnvelope(partEnvelope());
    expectRange(-50, 70, 20, 10);
    EXPECT_EQ(graph.ScaleLeft(), -50);
    EXPECT_EQ(graph.ScaleWidth(), 70);
    EXPECT_EQ(graph.ScaleTop(), 70);
    EXPECT_EQ(graph.ScaleHeight(), -60);
    EXPECT_EQ(graph.Count(), 6);

    // Grid line at y = 15, away from labels and curves.
    EXPECT_EQ(pixel(17.5, 15), bgr(GridColor));
    // The x labels stand under the frame, one under the grid line at -40, none at -50.
    const QImage image = graph.PictureImage();
    const QPoint label = pixelOf(-40, 20);
    EXPECT_GT(countPixels(image, bgr(0x808080), QRect(label.x() - 15, label.y() + 2, 30, 16)), 0);
    const QPoint none = pixelOf(-50, 20);
    EXPECT_EQ(countPixels(image, bgr(0x808080), QRect(none.x(), none.y() + 2, 10, 16)), 0);
}

TEST_F(GraphTest, FramingWithoutOverLimitOrCollection)
{
    // No collection at all, then a collection without framing limit: the default range.
    graph.DrawLimit();
    expectRange(-30, 40, 0, 10);
    showEnvelope({{4, 0x808080, {{-25, 30}, {-20, 35}}}});
    expectRange(-30, 40, 0, 10);

    // An application limit frames the graph when there is no over limit.
    showEnvelope({{0, 0, {{-20, 30}, {5, 55}}}});
    expectRange(-30, 60, 10, 20);

    // A framing limit whose points were removed: corners (0, 0).
    auto limits = makeEnvelope({{-1, OverColor, {{-40, 20}, {15, 65}}}});
    limits->Item(1)->Points().ClearAll();
    graph.setLimits(limits);
    graph.DrawLimit();
    expectRange(-10, 10, 10, -10);

    // A point that is no finite number: the surface is cleared and nothing else drawn.
    showEnvelope({{-1, OverColor, {{-40, 20}, {std::numeric_limits<double>::infinity(), 65}}}});
    EXPECT_EQ(countPixels(graph.PictureImage(), Qt::white),
              graph.PictureImage().width() * graph.PictureImage().height());
}

TEST_F(GraphTest, CurvesAndOperatingPoint)
{
    showEnvelope(partEnvelope());
    const QImage image = graph.PictureImage();

    EXPECT_EQ(pixel(2, 40), bgr(0xFF0000));
    EXPECT_EQ(pixel(-10, 40), bgr(0)); // the application limit, three pixels wide
    EXPECT_EQ(pixel(-20, 55), bgr(0));
    EXPECT_EQ(pixel(-2.5, 32.5), bgr(FrequencyColor)); // segment midpoint of a plain limit

    // The over limit's dashes: its colour and the white copy alternate along its left edge.
    const QPoint top = pixelOf(-40, 53);
    const QPoint bottom = pixelOf(-40, 22);
    int coloured = 0;
    int white = 0;
    for (int y = top.y(); y <= bottom.y(); ++y) {
        const QRect across(top.x() - 1, y, 3, 1);
        if (countPixels(image, bgr(OverColor), across) > 0)
            ++coloured;
        else if (countPixels(image, Qt::white, across) > 0)
            ++white;
    }
    EXPECT_GT(coloured, 100);
    EXPECT_GT(white, 30);

    EXPECT_EQ(countPixels(image, bgr(HiddenColor)), 0); // not visible
    EXPECT_EQ(countPixels(image, bgr(OnePointColor)), 0); // one point: no line, no caption

    // The caption is printed (trimmed) beside the limit's second point.
    const QPoint second = pixelOf(0, 35);
    EXPECT_GT(countPixels(image, bgr(FrequencyColor), QRect(second.x() - 50, second.y() - 25, 100, 50)), 30);
}

TEST_F(GraphTest, OnlyTheLastApplicationLimitIsDrawnAndTheFirstFrames)
{
    showEnvelope({{0, 0x0000AA, {{-40, 20}, {15, 65}}}, {0, 0x00AA00, {{-20, 30}, {0, 40}}}});
    expectRange(-50, 70, 20, 10);
    EXPECT_EQ(countPixels(graph.PictureImage(), bgr(0x0000AA)), 0);
    EXPECT_GT(countPixels(graph.PictureImage(), bgr(0x00AA00)), 0);
}

TEST_F(GraphTest, ClearShowsTheEmptyDefaultRange)
{
    showEnvelope(partEnvelope());
    graph.Clear();
    expectRange(-30, 40, 0, 10);
    EXPECT_EQ(graph.Count(), 0);
    const QImage image = graph.PictureImage();
    EXPECT_EQ(countPixels(image, bgr(0xFF0000)), 0);
    EXPECT_EQ(countPixels(image, bgr(0)), 0); // the default axis colour: y = 0 and x = 0 fall outside
    EXPECT_GT(countPixels(image, bgr(GridColor)), 0);
    EXPECT_GT(countPixels(image, bgr(0x808080)), 0);
}

TEST_F(GraphTest, TitlesInTheWorkspaceColourBesideTheFrame)
{
    graph.setTextX(QStringLiteral("Ted [°C]"));
    graph.setTextY(QStringLiteral("Tcd [°C]"));
    graph.setGridGap(0); // no labels: they share the titles' grey in the classic palette
    const QImage image = graph.PictureImage();
    const QColor workspace = graph.color(0x8000000C);
    // y title: along the left edge, left of the frame; x title: under the frame.
    const QPoint frameTopLeft = pixelOf(-20, 30);
    const QPoint frameBottomRight = pixelOf(-10, 20);
    EXPECT_GT(countPixels(image, workspace, QRect(0, 0, frameTopLeft.x(), frameBottomRight.y())), 20);
    EXPECT_GT(countPixels(image, workspace, QRect(0, frameBottomRight.y(), image.width(), image.height())), 20);
    EXPECT_EQ(countPixels(image, workspace, QRect(frameTopLeft, frameBottomRight)), 0);
}

TEST_F(GraphTest, AnOverlongTitleEndsInAnEllipsisInsideThePicture)
{
    graph.Move(0, 0, 200 * 15, 150 * 15);
    graph.setTextX(QString(80, QChar('W')));
    graph.setTextY(QString(80, QChar('W')));
    graph.setGridGap(0);
    const QImage image = graph.PictureImage();
    const QColor workspace = graph.color(0x8000000C);
    // Nothing in the outermost pixels: both titles stop short of the edges.
    for (const QRect& edge : {QRect(0, 0, 200, 1), QRect(0, 149, 200, 1), QRect(0, 0, 1, 150), QRect(199, 0, 1, 150)})
        EXPECT_EQ(countPixels(image, workspace, edge), 0);
    EXPECT_GT(countPixels(image, workspace), 100);
}

TEST_F(GraphTest, CaptionsMeetingAtOnePointStandApartAndClearOfTheirLines)
{
    constexpr quint32 Sixty = 0x0000A0;
    constexpr quint32 Fifty = 0x00A000;
    // Both first segments end at (-10, 40), along the same horizontal line from either side.
    showEnvelope({{-1, OverColor, {{-40, 20}, {15, 65}}},
                  {12, Fifty, {{-30, 40}, {-10, 40}}, "50 Hz", "50Hz"},
                  {12, Sixty, {{10, 40}, {-10, 40}}, "60 Hz", "60Hz"}});
    const QImage image = graph.PictureImage();
    const int lineY = pixelOf(-10, 40).y();
    // Caption pixels: the limit's colour off its own line.
    const auto captionBounds = [&](quint32 colour) {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (std::abs(y - lineY) > 2 && image.pixelColor(x, y) == bgr(colour))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    };
    const QRect fifty = captionBounds(Fifty);
    const QRect sixty = captionBounds(Sixty);
    ASSERT_FALSE(fifty.isEmpty());
    ASSERT_FALSE(sixty.isEmpty());
    EXPECT_FALSE(fifty.intersects(sixty));
    EXPECT_GT(fifty.width(), 15); // the whole caption, not a glyph
    EXPECT_GT(sixty.width(), 15);
}

TEST_F(GraphTest, TheOperatingPointIsAMarkerSeenAtAGlance)
{
    showEnvelope(partEnvelope());
    const QImage image = graph.PictureImage();
    const QPoint centre = pixelOf(2, 40);
    EXPECT_EQ(image.pixelColor(centre), bgr(0xFF0000));
    // A ring around the dot, some 17 pixels across.
    EXPECT_EQ(image.pixelColor(centre + QPoint(8, 0)), bgr(0xFF0000));
    EXPECT_EQ(image.pixelColor(centre - QPoint(0, 8)), bgr(0xFF0000));
    EXPECT_NE(image.pixelColor(centre + QPoint(6, 0)), bgr(0xFF0000));
    EXPECT_EQ(countPixels(image, bgr(0xFF0000), QRect(centre - QPoint(12, 12), QSize(25, 25))),
              countPixels(image, bgr(0xFF0000)));
}

TEST_F(GraphTest, APictureForPrintHasFinerPixelsAndTheSameDrawing)
{
    showEnvelope(partEnvelope());
    const QImage screen = graph.PictureImage();
    graph.setPictureDevicePixelRatio(4);
    graph.DrawLimit();
    const QImage print = graph.PictureImage();
    EXPECT_EQ(print.size(), screen.size() * 4);
    EXPECT_EQ(print.deviceIndependentSize(), QSizeF(screen.size()));
    // The same curves at the same logical places, lines as wide as on the screen.
    const QPoint dot = pixelOf(2, 40) * 4;
    EXPECT_EQ(print.pixelColor(dot), bgr(0xFF0000));
    const QPoint edge = pixelOf(-10, 40) * 4;
    EXPECT_GE(countPixels(print, bgr(0), QRect(edge.x() - 8, edge.y(), 17, 1)), 3 * 4 - 1);
}

TEST_F(GraphTest, GridGapAndGridVisibleRules)
{
    graph.setGridGap(2);
    EXPECT_FALSE(graph.GridVisible());
    graph.setGridVisible(true);
    EXPECT_TRUE(graph.GridVisible());
    EXPECT_EQ(pixel(-3, 36), bgr(GridColor)); // every 2 units
    graph.setGridGap(1);
    EXPECT_FALSE(graph.GridVisible());
    graph.setGridVisible(true);
    EXPECT_FALSE(graph.GridVisible());

    // Gap 0 or negative: neither grid nor labels.
    for (const qint32 gap : {0, -5}) {
        graph.setGridGap(gap);
        EXPECT_EQ(countPixels(graph.PictureImage(), bgr(0x808080)), 0) << gap;
    }
}

TEST_F(GraphTest, DesignStoreRoundTripWithoutSetterRules)
{
    graph.setBackColor(0xF0F0F0);
    graph.setAxisVisible(false);
    graph.setAxisColor(0x8080FF);
    graph.setTextX(QStringLiteral("x"));
    graph.setTextY(QStringLiteral("y"));
    DesignStore store;
    graph.writeDesign(store);
    EXPECT_EQ(store.names(), (QStringList{"BackColor", "ScaleTop", "ScaleLeft", "ScaleWidth", "ScaleHeight",
                                          "AxisVisible", "AxisColor", "GridVisible", "GridGap", "GridColor",
                                          "TextY", "TextX"}));
    EXPECT_EQ(store.value("ScaleHeight").typeId(), QMetaType::Float);

    store.write("GridGap", 1); // a gap that the setters would not let the grid show with
    ctlGraph loaded(QStringLiteral("limitreport"));
    loaded.readDesign(store);
    EXPECT_EQ(loaded.BackColor(), 0xF0F0F0u);
    EXPECT_EQ(loaded.ScaleLeft(), -30);
    EXPECT_EQ(loaded.ScaleTop(), 40);
    EXPECT_EQ(loaded.ScaleWidth(), 30);
    EXPECT_EQ(loaded.ScaleHeight(), -30);
    EXPECT_FALSE(loaded.AxisVisible());
    EXPECT_EQ(loaded.AxisColor(), 0x8080FFu);
    EXPECT_TRUE(loaded.GridVisible());
    EXPECT_EQ(loaded.GridGap(), 1);
    EXPECT_EQ(loaded.GridColor(), GridColor);
    EXPECT_EQ(loaded.TextX(), QStringLiteral("x"));
    EXPECT_EQ(loaded.TextY(), QStringLiteral("y"));
}

TEST_F(GraphTest, ScaleSettersLastUntilTheNextRedraw)
{
    graph.setScaleLeft(-100);
    EXPECT_EQ(graph.ScaleLeft(), -30); // the redraw frames the graph again
    graph.ScaleGraph(-100, 100, 100, -100);
    EXPECT_EQ(graph.ScaleLeft(), -30);
}

TEST_F(GraphTest, ResizeRedrawsAndAnEmptyControlDrawsNothing)
{
    showEnvelope(partEnvelope());
    graph.Move(0, 0, 350 * 15, 300 * 15);
    EXPECT_EQ(graph.PictureImage().size(), QSize(350, 300));
    EXPECT_EQ(pixel(2, 40), bgr(0xFF0000));

    graph.Move(0, 0, 0, 300 * 15);
    EXPECT_TRUE(graph.PictureImage().isNull());
    graph.Clear();
    graph.setGridVisible(true);
    EXPECT_TRUE(graph.PictureImage().isNull());
}

} // namespace
