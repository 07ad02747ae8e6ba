/*
 * Exercises the Container frame control through its rendered surface image, its twip geometry, its
 * design store round trip and its signals. Each fixture test first installs the classic palette,
 * so that default system colours resolve to fixed values that can be checked pixel by pixel.
 * Geometry is set in twips and read back in pixels at 15 twips to a pixel, so 4095 by 375 twips is
 * a surface of 273 by 25 pixels. The last test runs outside the fixture and checks that at any
 * device-pixel ratio each logical pixel of a border line is uniform while the caption stays
 * antialiased.
 */
#include "ClassicPalette.h"
#include "controls/Container.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Colour every pixel should show when no border, caption or picture covers it, because a new
// frame's back colour resolves to this under the classic palette.
const QColor ButtonFace(0xD4, 0xD0, 0xC8);

class ContainerTest : public ::testing::Test
{
protected:
    // Runs before each test because the default colours are system colours resolved through the
    // application palette.
    void SetUp() override { useClassicPalette(); }

    // Calls surfaceImage afresh on each check, so a check made after a setter sees that setter's
    // effect; x and y are pixels, not twips.
    static QColor pixel(const Container& frame, int x, int y) { return frame.surfaceImage().pixelColor(x, y); }
};

TEST_F(ContainerTest, ClientRectangle)
{
    // With a border, the client area starts 15 twips in and loses 15 plus the gap on the right and
    // bottom, for example 4095 - 15 - 25 = 4055 and 375 - 15 - 25 = 335. Without a border the gaps
    // are ignored and all 4095 by 375 is client area.
    const struct { bool border; int gap; double left, top, width, height; } cases[] = {
        {true, 25, 15, 15, 4055, 335},
        {false, 25, 0, 0, 4095, 375},
        {true, 8, 15, 15, 4072, 352},
        {true, 500, 15, 15, 4095 - 515, 375 - 515}, // gaps larger than the frame: negative, no crash
    };
    for (const auto& c : cases) {
        // A new frame for each case, so that no setting carries over from the case before.
        Container frame(QStringLiteral("Frame1"));
        frame.Move(0, 0, 4095, 375);
        frame.setBorderVisible(c.border);
        frame.setBorderRightGap(c.gap);
        frame.setBorderBottomGap(c.gap);
        EXPECT_EQ(frame.InternalLeft(), c.left);
        EXPECT_EQ(frame.InternalTop(), c.top);
        EXPECT_EQ(frame.InternalWidth(), c.width);
        EXPECT_EQ(frame.InternalHeight(), c.height);
    }
}

// Alignments 0 to 8 form a three by three grid: alignment divided by three picks the horizontal
// place and the remainder picks the vertical one. Both 9 and -1 give the origin.
TEST_F(ContainerTest, CaptionPositionsCentreWithinTheInternalSize)
{
    Container frame(QStringLiteral("Frame1"));
    frame.Move(0, 0, 4095, 375); // IW 4055, IH 335, L 15
    // Worked with internal size 4055 by 335 and a 600 by 195 caption. The near edge is 15. The
    // centre is halfOf(4055) - halfOf(600) = 2027 - 300 = 1727 and halfOf(335) - halfOf(195) = 167
    // - 97 = 70. The far edge is 4055 - 600 = 3455 and 335 - 195 = 140.
    const QPointF expected[] = {{15, 15},     {15, 70},     {15, 140},   {1727, 15}, {1727, 70},
                                {1727, 140},  {3455, 15},   {3455, 70},  {3455, 140}, {0, 0}};
    for (int alignment = 0; alignment <= 9; ++alignment) {
        frame.setCaptionAlignment(alignment);
        EXPECT_EQ(frame.captionPosition(600, 195), expected[alignment]) << alignment;
    }
    frame.setCaptionAlignment(-1);
    EXPECT_EQ(frame.captionPosition(600, 195), QPointF(0, 0));

    // An internal width of 4072.5 goes to the even 4072 before halving.
    frame.Move(0, 0, 4112.5, 375);
    // 4112.5 - 15 - 25 gives the internal width 4072.5, and centring a 100 twip caption then gives
    // 2036 - halfOf(100) = 1986.
    frame.setCaptionAlignment(4);
    EXPECT_EQ(frame.InternalWidth(), 4072.5);
    EXPECT_EQ(frame.captionPosition(100, 195).x(), 2036 - 50);
}

TEST_F(ContainerTest, CaptionIsDrawnByItsTopLeftCorner)
{
    Container frame(QStringLiteral("Frame1"));
    frame.Move(0, 0, 4095, 375);
    // 0x0000FF is a BGR value, so the caption paints pure red and can be told apart from the
    // border and back colour.
    frame.setCaptionForeColor(0x0000FF);
    frame.setCaptionText(QStringLiteral("Wq"));
    frame.setCaptionVisible(true);
    const QImage image = frame.surfaceImage();
    const QFontMetrics metrics(frame.Font());
    // The caption's 15 twip corner is pixel (1,1); every red pixel must fall inside the text's
    // advance and line height placed there.
    const QRect allowed(1, 1, metrics.horizontalAdvance(QStringLiteral("Wq")), metrics.height());
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(255, 0, 0)) {
                ++red;
                EXPECT_TRUE(allowed.contains(x, y)) << x << "," << y;
            }
        }
    }
    // Requires at least one red pixel, so that an undrawn caption cannot pass the containment
    // check without checking anything.
    EXPECT_GT(red, 0);

    frame.setCaptionVisible(false);
    EXPECT_EQ(pixel(frame, 5, 10), ButtonFace);
}

// The lines sit at the gaps: the right line at 4095 - 25 = 4070 twips and the bottom line at 375 -
// 25 = 350 twips. BordersColor is set first, so the later top colour replaces only the top line.
TEST_F(ContainerTest, BorderLinesFollowTheColourRules)
{
    Container frame(QStringLiteral("Frame1"));
    frame.Move(0, 0, 4095, 375); // right line at 4070 twips -> 271 px, bottom at 350 -> 23 px
    frame.setBordersColor(0x0000FF);
    frame.setBorderTopColor(0x00FF00);
    const QColor red(255, 0, 0);
    EXPECT_EQ(pixel(frame, 0, 10), red);
    EXPECT_EQ(pixel(frame, 100, 0), QColor(0, 255, 0));
    EXPECT_EQ(pixel(frame, 271, 10), red);
    EXPECT_EQ(pixel(frame, 100, 23), red);
    EXPECT_EQ(pixel(frame, 272, 23), red); // the bottom line runs 10 twips further
    // One pixel past the right line and one past the bottom line is back colour again.
    EXPECT_EQ(pixel(frame, 272, 10), ButtonFace);
    EXPECT_EQ(pixel(frame, 100, 24), ButtonFace);
    // BordersColor still reports the value set, even though the top line now has another colour.
    EXPECT_EQ(frame.BordersColor(), 0x0000FFu);

    frame.setBorderVisible(false);
    EXPECT_EQ(pixel(frame, 0, 10), ButtonFace);

    // Border3D draws the sunken panel instead and keeps the back colour.
    frame.setBorderVisible(true);
    frame.setBorder3D(true);
    // Border3D replaces the flat lines, so the bottom-line pixel is no longer red; 0x8000000F is
    // the default back colour left untouched.
    EXPECT_NE(pixel(frame, 100, 23), red);
    EXPECT_EQ(frame.BackColor(), 0x8000000Fu);
    frame.setBorder3D(false);
    // Turning Border3D off brings the flat coloured lines back without setting the colours again.
    EXPECT_EQ(pixel(frame, 100, 23), red);
}

// With the border off, 150 twips is pixel 10, so the 4 by 4 blue picture covers pixels 10 to 13 of
// the 40 by 40 surface. Pixel 9 lies outside it, and after Refresh pixel 11 shows the back colour
// again.
TEST_F(ContainerTest, PaintPicStaysUntilTheNextRefresh)
{
    Container frame(QStringLiteral("Button"));
    frame.setBorderVisible(false);
    frame.Move(0, 0, 600, 600);
    QPixmap picture(4, 4);
    picture.fill(Qt::blue);
    frame.PaintPic(picture, 150, 150);
    EXPECT_EQ(pixel(frame, 11, 11), QColor(0, 0, 255));
    EXPECT_EQ(pixel(frame, 9, 9), ButtonFace);
    frame.Refresh();
    EXPECT_EQ(pixel(frame, 11, 11), ButtonFace);
}

TEST_F(ContainerTest, DesignRoundTripReadsFieldsDirectly)
{
    Container original(QStringLiteral("Frame1"));
    DesignStore fresh;
    original.writeDesign(fresh);
    // Even a default frame writes all sixteen names, in this fixed order.
    EXPECT_EQ(fresh.names(),
              (QStringList{"BackColor", "Font", "ForeColor", "BorderBottomColor", "BorderLeftColor", "BorderRightColor",
                           "BorderTopColor", "BorderRightGap", "BorderBottomGap", "BorderVisible", "BordersColor",
                           "Border3D", "CaptionAlignment", "CaptionText", "CaptionVisible", "CaptionForeColor"}));
    EXPECT_EQ(fresh.readColor(QStringLiteral("ForeColor"), 0), 0x80000012u);

    original.Move(0, 0, 1500, 900);
    original.setBordersColor(0x0000FF);
    original.setBorderTopColor(0x00FF00);
    original.setBorderRightGap(8);
    original.setCaptionText(QStringLiteral("Input"));
    original.setCaptionVisible(true);
    original.setCaptionAlignment(4);
    original.setBackColor(0xFFFFFF);
    DesignStore store;
    original.writeDesign(store);
    EXPECT_EQ(store.readColor(QStringLiteral("ForeColor"), 0), 0x0000FFu); // the bottom line, drawn last

    Container loaded(QStringLiteral("Frame1"));
    // The spy counts Resize signals raised while the store is read; none are expected.
    QSignalSpy resized(&loaded, &Container::Resize);
    loaded.readDesign(store);
    EXPECT_EQ(loaded.BorderTopColor(), 0x00FF00u); // BordersColor does not override it
    EXPECT_EQ(loaded.BordersColor(), 0x0000FFu);
    EXPECT_EQ(loaded.BorderRightGap(), 8);
    EXPECT_EQ(loaded.CaptionText(), QStringLiteral("Input"));
    EXPECT_EQ(loaded.CaptionAlignment(), 4);
    EXPECT_EQ(loaded.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(resized.count(), 0);
    DesignStore again;
    // The loaded frame gets the original's size before writing, so that both stores come from the
    // same geometry.
    loaded.Move(0, 0, 1500, 900);
    loaded.writeDesign(again);
    // Every entry except ForeColor must come back unchanged; ForeColor follows the drawn bottom
    // line and is left out of the comparison.
    for (const QString& name : store.names()) {
        if (name != QStringLiteral("ForeColor")) {
            EXPECT_EQ(again.value(name), store.value(name)) << name.toStdString();
        }
    }
}

// raise() changes only the stacking order, yet Controls() still lists the children in creation
// order, and deleting a child drops it from the list.
TEST_F(ContainerTest, ControlsKeepTheOrderOfAdding)
{
    Container frame(QStringLiteral("PicInput"));
    auto* first = new QLabel(&frame);
    auto* second = new Container(QStringLiteral("Second"), &frame);
    auto* third = new QLabel(&frame);
    first->raise();
    EXPECT_EQ(frame.Controls(), (QList<QWidget*>{first, second, third}));
    delete second;
    EXPECT_EQ(frame.Controls(), (QList<QWidget*>{first, third}));
}

TEST_F(ContainerTest, MouseEventsOnlyOnTheOwnSurfaceInTwips)
{
    QWidget window;
    auto& frame = *new Container(QStringLiteral("Frame1"), &window);
    frame.Move(0, 0, 3000, 1500);
    auto* child = new Container(QStringLiteral("Child"), &frame);
    window.show();
    // The synthetic clicks below need a window that is mapped and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    child->Move(1500, 0, 1500, 1500);
    QSignalSpy down(&frame, &Container::MouseDown);
    QSignalSpy clicked(&frame, &Container::Click);
    // A right click with Shift at pixel (10,20) reports button 2, shift 1 and the position in
    // twips, 150 by 300. The same click also raises Click.
    QTest::mouseClick(&frame, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).value<qint16>(), 2);
    EXPECT_EQ(down.at(0).at(1).value<qint16>(), 1);
    EXPECT_EQ(down.at(0).at(2).toFloat(), 150.0f);
    EXPECT_EQ(down.at(0).at(3).toFloat(), 300.0f);
    EXPECT_EQ(clicked.count(), 1);

    // The child starts at 1500 twips, which is pixel 100, so this click lands on the child; the
    // parent must raise no MouseDown for it.
    QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(down.count(), 1);
}

TEST_F(ContainerTest, ResizeRedrawsThenRaisesResize)
{
    QWidget window;
    auto* frame = new Container(QStringLiteral("Frame1"), &window);
    frame->setBordersColor(0x0000FF);
    QColor bottomAtResize;
    // The handler reads the surface while Resize is being raised, so the new size must already be
    // painted at that point.
    QObject::connect(frame, &Container::Resize, [&] {
        bottomAtResize = frame->surfaceImage().pixelColor(10, frame->height() - 2);
    });
    window.show();
    // 450 twips is 30 pixels, so pixel 28 is the frame's height minus two.
    frame->Move(0, 0, 1500, 450); // bottom line at 425 twips -> 28 px
    EXPECT_EQ(bottomAtResize, QColor(255, 0, 0));
}

} // namespace

namespace {

// Runs at the screen's device-pixel ratio: 1 in the plain run, 2 in the run under
// QT_SCALE_FACTOR=2. The frame keeps its pixels in logical units; the caption is smooth.
TEST(DevicePixelRatioTest, CaptionIsSmoothAndTheFrameKeepsItsPixels)
{
    // Called directly because this test does not use the fixture.
    useClassicPalette();
    Container frame(QStringLiteral("Frame1"));
    frame.Move(0, 0, 1500, 375); // 100 × 25 px; border lines at x 0 and 98, y 0 and 23
    frame.setBackColor(0xFFFFFF);
    frame.setBorderVisible(true);
    frame.setBordersColor(0x0000FF);
    frame.setCaptionForeColor(0x000000);
    frame.setFont(QFont(QStringLiteral("Tahoma"), 8));
    frame.setCaptionText(QStringLiteral("Group by"));
    frame.setCaptionVisible(true);

    const qreal ratio = frame.devicePixelRatioF();
    const QImage image = frame.surfaceImage();
    ASSERT_EQ(image.devicePixelRatio(), ratio);
    ASSERT_EQ(image.size(), (QSizeF(100, 25) * ratio).toSize());
    // r is the number of device pixels per logical pixel along each axis: 1 or 2.
    const int r = qRound(ratio);
    auto logical = [&](int x, int y) { // every device pixel of a logical pixel, or invalid when they differ
        const QColor first = image.pixelColor(x * r, y * r);
        for (int dy = 0; dy < r; ++dy)
            for (int dx = 0; dx < r; ++dx)
                if (image.pixelColor(x * r + dx, y * r + dy) != first)
                    return QColor();
        return first;
    };
    const QColor red(255, 0, 0);
    // Every logical pixel along all four lines must be a uniform red block; a block with mixed
    // device pixels gives an invalid colour and fails.
    for (int y = 0; y <= 23; ++y) {
        EXPECT_EQ(logical(0, y), red) << "left line, y " << y;
        EXPECT_EQ(logical(98, y), red) << "right line, y " << y;
        if (y > 0 && y < 23) {
            // The column just inside the right line stays white, so the line is one logical pixel
            // wide.
            EXPECT_EQ(logical(97, y), Qt::white) << "inside the right line, y " << y;
        }
    }
    for (int x = 0; x <= 98; ++x) {
        EXPECT_EQ(logical(x, 0), red) << "top line, x " << x;
        EXPECT_EQ(logical(x, 23), red) << "bottom line, x " << x;
    }

    // The caption: its ink where the font puts it, with blended edges.
    QRect ink;
    int blended = 0;
    // Scans the device pixels inside the lines. It grows a bounding box over every non-white pixel
    // and counts those that are neither white nor black, which only antialiased edges produce.
    for (int y = r; y < 23 * r; ++y) {
        for (int x = r; x < 97 * r; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == Qt::white)
                continue;
            ink |= QRect(x, y, 1, 1);
            if (c != Qt::black)
                ++blended;
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(blended, 0);
    const QFontMetrics metrics(frame.Font());
    const QRect glyphs = metrics.tightBoundingRect(QStringLiteral("Group by"));
    // captionPosition works in twips and is divided by 15 for logical pixels. The text's tight box
    // is then placed there with its baseline one ascent lower.
    const QPointF position = frame.captionPosition(textWidthTwips(frame.Font(), "Group by"), textHeightTwips(frame.Font())) / 15;
    const QRectF expected = glyphs.translated(position.toPoint() + QPoint(0, metrics.ascent()));
    // Converts the ink box from device to logical pixels before comparing, allowing 1.5 pixels on
    // position and 2 on size for antialiasing.
    const QRectF found(QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio);
    EXPECT_NEAR(found.left(), expected.left(), 1.5);
    EXPECT_NEAR(found.top(), expected.top(), 1.5);
    EXPECT_NEAR(found.width(), expected.width(), 2);
    EXPECT_NEAR(found.height(), expected.height(), 2);
}

} // namespace
