/*
 * Tests ContainerOld, a frame with an optional border and caption, sized 3000 by 1500 twips with
 * fore colour 0x0000FF, drawn red. The checks cover the caption position for each alignment and
 * whether the caption is drawn. They also cover the client rectangle and the border, which appears
 * in grab() but not in the surface image. The designChanged and Resize signals, and the order and
 * loading of design store entries, are tested too. captionCorner scans the surface for caption
 * ink.
 */
#include "ClassicPalette.h"
#include "InkPixels.h"
#include "EnvelopeFixture.h"
#include "controls/ContainerOld.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class ContainerOldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useClassicPalette();
        // 3000 by 1500 twips is the 200 by 100 pixel frame the pixel checks assume.
        frame.Move(0, 0, 3000, 1500);
        frame.setForeColor(0x0000FF);
    }

    // The caption's top-left pixel, from its red pixels.
    QPoint captionCorner() const
    {
        const QImage image = frame.surfaceImage();
        // Starts at the image size, which is also the result when no ink is found, and shrinks to
        // the smallest x and y of ink pixels.
        QPoint corner(image.width(), image.height());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (isInkOf(image.pixelColor(x, y), bgr(0x0000FF), frame.color(frame.BackColor())))
                    corner = QPoint(std::min(corner.x(), x), std::min(corner.y(), y));
            }
        }
        return corner;
    }

    ContainerOld frame{QStringLiteral("ContainerOld1")};
};

TEST_F(ContainerOldTest, CaptionPositions)
{
    const double th = textHeightTwips(frame.Font()); // measured on "Wq"
    // With a border, alignment 0 puts the caption 30 twips in, without one 15. Alignment 1 is half
    // the height less half the text height less 15, and alignment 2 ends th + 30 or th + 15 above
    // the bottom. 5 and -1 give (0, 0).
    const struct { bool border; qint32 alignment; QPointF expected; } cases[] = {
        {true, 0, {30, 30}},
        {false, 0, {15, 15}},
        {true, 1, {30, halfOf(1500) - halfOf(th) - 15.0}},
        {true, 2, {30, 1500 - th - 30}},
        {false, 2, {15, 1500 - th - 15}},
        {true, 5, {0, 0}},
        {true, -1, {0, 0}},
    };
    for (const auto& c : cases) {
        frame.setBorderVisible(c.border);
        frame.setCaptionAlignment(c.alignment);
        EXPECT_EQ(frame.captionPosition(), c.expected) << c.alignment << " " << c.border;
    }
}

TEST_F(ContainerOldTest, CaptionIsDrawnOnlyWhileVisibleAndHidingClearsIt)
{
    EXPECT_EQ(captionCorner(), QPoint(frame.surfaceImage().width(), frame.surfaceImage().height())); // no blue ink
    frame.setCaptionText(QStringLiteral("Export"));
    frame.setCaptionVisible(true);
    const QPoint corner = captionCorner();
    // Glyphs start at or a little after the print position (2, 2) px.
    EXPECT_GE(corner.x(), 2);
    EXPECT_LE(corner.x(), 4);
    EXPECT_GE(corner.y(), 2);
    EXPECT_LE(corner.y(), 12);
    // Hiding must erase the caption from the surface, so the corner returns to the none-found
    // value.
    frame.setCaptionVisible(false);
    EXPECT_EQ(captionCorner(), QPoint(frame.surfaceImage().width(), frame.surfaceImage().height())); // no blue ink
}

TEST_F(ContainerOldTest, ClientRectangleFromTheOuterSize)
{
    EXPECT_EQ(frame.InternalLeft(), 15);
    EXPECT_EQ(frame.InternalTop(), 15);
    // With a border the client rectangle starts 15 twips in and is 40 smaller each way: 3000 - 40
    // = 2960 by 1460.
    EXPECT_EQ(frame.InternalWidth(), 3000 - 40);
    EXPECT_EQ(frame.InternalHeight(), 1500 - 40);
    frame.setBorderVisible(false);
    EXPECT_EQ(frame.InternalLeft(), 0);
    EXPECT_EQ(frame.InternalTop(), 0);
    EXPECT_EQ(frame.InternalWidth(), 3000);
    EXPECT_EQ(frame.InternalHeight(), 1500);
}

TEST_F(ContainerOldTest, BorderShapeOverTheSurface)
{
    frame.setBorderColor(0x00FF00);
    // W - 10 by H - 10 twips: 199 by 99 pixels of a 200 by 100 frame.
    const QImage shown = frame.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 50), bgr(0x00FF00));
    EXPECT_EQ(shown.pixelColor(198, 50), bgr(0x00FF00));
    EXPECT_EQ(shown.pixelColor(100, 98), bgr(0x00FF00));
    // Column 199 lies past the 199-pixel-wide border, so it shows the classic window colour.
    EXPECT_EQ(shown.pixelColor(199, 50), QColor(0xD4, 0xD0, 0xC8));
    EXPECT_EQ(countPixels(frame.surfaceImage(), bgr(0x00FF00)), 0);
    frame.setBorderVisible(false);
    EXPECT_EQ(countPixels(frame.grab().toImage(), bgr(0x00FF00)), 0);
}

TEST_F(ContainerOldTest, SettersNotifyAndResizeRefreshesFirst)
{
    // Each setter emits designChanged once, carrying the changed property's name.
    QSignalSpy changes(&frame, &ContainerOld::designChanged);
    frame.setCaptionText(QStringLiteral("x"));
    frame.setCaptionAlignment(2);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).at(0).toString(), QStringLiteral("CaptionAlignment"));

    frame.setCaptionVisible(true);
    int captionRowsAtResize = -1;
    // The handler reads the caption's top row at the moment Resize is raised.
    QObject::connect(&frame, &ContainerOld::Resize, [&] { captionRowsAtResize = captionCorner().y(); });
    frame.Move(0, 0, 3000, 3000);
    // Bottom alignment already follows the new height when Resize is raised.
    EXPECT_GT(captionRowsAtResize, 150);
}

TEST_F(ContainerOldTest, DesignStoreOrderAndLoading)
{
    DesignStore store;
    frame.writeDesign(store);
    EXPECT_EQ(store.names(), (QStringList{"BackColor", "Font", "ForeColor", "BorderColor", "BorderVisible",
                                          "CaptionAlignment", "CaptionText", "CaptionVisible"}));
    // Three entries are overwritten so loading must move the new frame away from its defaults.
    store.write("CaptionVisible", true);
    store.write("CaptionText", "Loaded");
    store.write("BorderVisible", false);
    ContainerOld loaded(QStringLiteral("ContainerOld1"));
    loaded.Move(0, 0, 3000, 1500);
    loaded.readDesign(store);
    EXPECT_TRUE(loaded.CaptionVisible());
    EXPECT_EQ(loaded.CaptionText(), QStringLiteral("Loaded"));
    EXPECT_FALSE(loaded.BorderVisible());
    // ForeColor comes from the entry written by the fixture's frame.
    EXPECT_EQ(loaded.ForeColor(), 0x0000FFu);
    // readDesign sets the properties but draws nothing, so no red appears even though the caption
    // is visible.
    EXPECT_EQ(countPixels(loaded.surfaceImage(), bgr(0x0000FF)), 0); // loading draws nothing
}

} // namespace
