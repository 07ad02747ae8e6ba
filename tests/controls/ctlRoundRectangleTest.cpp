#include "ClassicPalette.h"
#include "EnvelopeFixture.h"
#include "controls/ctlRoundRectangle.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QColor ButtonFace(0xD4, 0xD0, 0xC8);
constexpr quint32 Interior = 0x00FFFF;
constexpr quint32 Start = 0x0000FF;
constexpr quint32 Stop = 0xFF0000;
constexpr quint32 Border = 0x00FF00;

class RoundRectangleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useClassicPalette();
        panel.Move(0, 0, 200 * 15, 100 * 15);
        panel.setRectInteriorColor(Interior);
        panel.setGradientColorStart(Start);
        panel.setGradientColorStop(Stop);
        panel.setRectBorderColor(Border);
    }

    QColor pixel(int x, int y) const { return panel.Image().pixelColor(x, y); }

    ctlRoundRectangle panel{QStringLiteral("ctlRoundRectangle1")};
};

TEST_F(RoundRectangleTest, GradientSizeValueRules)
{
    const struct { qint32 mode; qint16 value; qint16 stored; } cases[] = {
        {0, -5, 0}, {1, -5, 0}, {0, 150, 150}, {1, 150, 100}, {1, 101, 100}, {1, 100, 100}, {0, 30, 30}};
    for (const auto& c : cases) {
        panel.setGradientSizeMode(c.mode);
        panel.setGradientSizeValue(c.value);
        EXPECT_EQ(panel.GradientSizeValue(), c.stored) << c.mode << " " << c.value;
    }
    // Switching to percent afterwards keeps a stored 150: the band passes the bottom and is clipped.
    panel.setGradientSizeMode(0);
    panel.setGradientSizeValue(150);
    panel.setGradientSizeMode(1);
    EXPECT_EQ(panel.GradientSizeValue(), 150);
    EXPECT_EQ(countPixels(panel.Image(), bgr(Interior)), 0);
}

TEST_F(RoundRectangleTest, VerticalBandAlongTheTop)
{
    // Default: band of 30 pixels along the top, colour changing downwards.
    EXPECT_EQ(pixel(100, 0), bgr(Border)); // outline
    EXPECT_GT(pixel(100, 1).red(), 240); // the band starts with the start colour
    EXPECT_LT(pixel(100, 1).blue(), 16);
    EXPECT_EQ(pixel(100, 30), bgr(Border)); // separating line at s
    EXPECT_EQ(pixel(100, 31), bgr(Interior));
    EXPECT_EQ(pixel(100, 50), bgr(Interior));
    // Red falls and blue rises from row to row, the same along each row.
    EXPECT_GT(pixel(100, 2).red(), pixel(100, 28).red());
    EXPECT_LT(pixel(100, 2).blue(), pixel(100, 28).blue());
    EXPECT_EQ(pixel(20, 15), pixel(180, 15));
    EXPECT_GT(pixel(100, 28).blue(), 200);
}

TEST_F(RoundRectangleTest, EachVertexKeepsItsColourAtItsCoordinate)
{
    // Square corners, a band of 30 px; the colour runs from the top-left corner (start) to
    // the second vertex (stop) along x in mode 0 and along y in mode 1.
    const auto startLike = [](const QColor& c) { return c.red() > 200 && c.blue() < 55; };
    const auto stopLike = [](const QColor& c) { return c.blue() > 200 && c.red() < 55; };
    const struct { qint32 position, mode; QPoint first, last, across1, across2; } cases[] = {
        {0, 0, {1, 15}, {198, 15}, {100, 5}, {100, 25}},
        {0, 1, {100, 1}, {100, 29}, {20, 15}, {180, 15}},
        {1, 0, {1, 50}, {29, 50}, {15, 5}, {15, 95}},
        {1, 1, {15, 1}, {15, 98}, {5, 50}, {25, 50}},
    };
    panel.setCornerSize(0);
    for (const auto& c : cases) {
        panel.setGradientPosition(c.position);
        panel.setGradientFillRect(c.mode);
        EXPECT_TRUE(startLike(pixel(c.first.x(), c.first.y()))) << c.position << c.mode;
        EXPECT_TRUE(stopLike(pixel(c.last.x(), c.last.y()))) << c.position << c.mode;
        EXPECT_EQ(pixel(c.across1.x(), c.across1.y()), pixel(c.across2.x(), c.across2.y())) << c.position << c.mode;
    }
}

TEST_F(RoundRectangleTest, BandAlongTheLeftInPercentOfTheHeight)
{
    panel.setGradientPosition(1);
    panel.setGradientSizeMode(1);
    panel.setGradientSizeValue(50); // half of the height (100 px) = 50 px wide
    EXPECT_EQ(pixel(50, 50), bgr(Border));
    EXPECT_EQ(pixel(51, 50), bgr(Interior));
    EXPECT_NE(pixel(49, 50), bgr(Interior));
    // Vertical mode: the colour changes downwards within the band.
    EXPECT_GT(pixel(25, 10).red(), pixel(25, 90).red());
}

TEST_F(RoundRectangleTest, OtherModesAndPositions)
{
    panel.setGradientFillRect(2); // the gradient fill refuses it: no band, the line stays
    EXPECT_EQ(pixel(100, 15), bgr(Interior));
    EXPECT_EQ(pixel(100, 30), bgr(Border));

    panel.setGradientFillRect(1);
    panel.setGradientPosition(2); // no band and no line
    EXPECT_EQ(pixel(100, 15), bgr(Interior));
    EXPECT_EQ(pixel(100, 30), bgr(Interior));

    panel.setGradientPosition(0);
    panel.setGradient(false); // interior and outline only
    EXPECT_EQ(pixel(100, 15), bgr(Interior));
    EXPECT_EQ(pixel(100, 30), bgr(Interior));
    EXPECT_EQ(pixel(100, 99), bgr(Border));
    EXPECT_EQ(pixel(199, 50), bgr(Border));
}

TEST_F(RoundRectangleTest, RoundedCornersClipAndOutline)
{
    panel.setGradient(false);
    // Corner ellipse of 20: the corner pixel lies outside and keeps the control's back colour.
    EXPECT_EQ(pixel(0, 0), ButtonFace);
    EXPECT_EQ(pixel(199, 99), ButtonFace);
    EXPECT_EQ(pixel(10, 0), bgr(Border));
    EXPECT_EQ(pixel(0, 10), bgr(Border));
    EXPECT_EQ(pixel(1, 1), ButtonFace);
    EXPECT_EQ(pixel(10, 10), bgr(Interior));
    EXPECT_EQ(panel.Image().size(), QSize(200, 100));
}

TEST_F(RoundRectangleTest, SystemColoursAndDefaults)
{
    ctlRoundRectangle fresh(QStringLiteral("fresh"));
    EXPECT_EQ(fresh.Width(), 5115);
    EXPECT_EQ(fresh.Height(), 3240);
    EXPECT_EQ(fresh.GradientColorStart(), 0x8000000Fu);
    EXPECT_EQ(fresh.RectInteriorColor(), 0x8000000Fu);
    EXPECT_EQ(fresh.Image().pixelColor(150, 150), ButtonFace);

    panel.setRectInteriorColor(0x8000000D); // highlight
    EXPECT_EQ(pixel(100, 60), QColor(0x0A, 0x24, 0x6A));
}

TEST_F(RoundRectangleTest, RepaintsOnResizeBeforeResizeIsRaised)
{
    QSize seen;
    QObject::connect(&panel, &ctlRoundRectangle::Resize, [&] { seen = panel.Image().size(); });
    panel.Move(0, 0, 300 * 15, 150 * 15);
    EXPECT_EQ(seen, QSize(300, 150));
}

TEST_F(RoundRectangleTest, DesignStoreRoundTripWithCaption)
{
    QSignalSpy changes(&panel, &ctlRoundRectangle::designChanged);
    panel.setCornerSize(8);
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("cornersize"));

    DesignStore store;
    panel.writeDesign(store);
    const QStringList names{"caption", "gradient", "gradientcolorstart", "gradientcolorstop", "gradientfillrect",
                            "cornersize", "rectbordercolor", "gradientsizemode", "gradientsizevalue",
                            "rectinteriorcolor", "gradientposition"};
    EXPECT_EQ(store.names(), names);
    EXPECT_EQ(store.value("caption").toString(), QStringLiteral("aa"));

    store.write("caption", "kept");
    store.write("gradientsizemode", 1);
    store.write("gradientsizevalue", 400); // no setter rules on load
    ctlRoundRectangle loaded(QStringLiteral("loaded"));
    loaded.readDesign(store);
    EXPECT_EQ(loaded.CornerSize(), 8);
    EXPECT_EQ(loaded.GradientSizeValue(), 400);
    EXPECT_EQ(loaded.RectInteriorColor(), Interior);
    DesignStore again;
    loaded.writeDesign(again);
    EXPECT_EQ(again.value("caption").toString(), QStringLiteral("kept"));
}

} // namespace
