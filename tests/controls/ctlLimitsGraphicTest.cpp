/*
 * Checks how ctlLimitsGraphic paints an envelope's limit polygons into its surface image. Polygons
 * are scaled by whole pixels per degree, and limits later in the collection cover earlier ones. An
 * oil-cooling limit is drawn only when an application limit is present, and nothing is painted
 * when there is nothing to scale. Refresh repaints through the collection the control keeps, and
 * PointClick reports clicks in the current scale. SetUp selects the classic palette before each
 * test, so system colours such as the outline colour are fixed.
 */
#include "ClassicPalette.h"
#include "EnvelopeFixture.h"
#include "controls/ctlLimitsGraphic.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr quint32 Over = 0x0000FF;
constexpr quint32 Application = 0x00FF00;
constexpr quint32 OilCooling = 0xFF0000;
const QColor Back = bgr(0xC0FFFF);

// Spans x -40..15 and y 20..60, so every envelope built with it is 55 by 40 degrees, which the
// scale in at() depends on.
const LimitSpec OverLimit{-1, Over, {{-40, 20}, {-40, 60}, {15, 60}, {15, 20}, {-40, 20}}};
// Lies inside OverLimit; in pixels it covers columns 60 to 240 and rows 50 to 150, e.g. (-30 + 40)
// * 6 = 60 and (60 - 30) * 5 = 150.
const LimitSpec ApplicationLimit{0, Application, {{-30, 30}, {-30, 50}, {0, 50}, {0, 30}, {-30, 30}}};
// Lies inside ApplicationLimit, so it only shows if drawn after it.
const LimitSpec OilCoolingLimit{2, OilCooling, {{-20, 35}, {-20, 45}, {-10, 45}, {-10, 35}, {-20, 35}}};

class LimitsGraphicTest : public ::testing::Test
{
protected:
    void SetUp() override { useClassicPalette(); }

    // The design size, 336 x 224 pixels, over an envelope 55 wide and 40 high: 6 and 5 whole
    // pixels per degree, measured from the envelope's top-left corner (-40, 60).
    QColor at(double x, double y) const
    {
        // For example at(-25, 40) reads column (15) * 6 = 90 and row (20) * 5 = 100.
        return view.surfaceImage().pixelColor(static_cast<int>((x + 40) * 6), static_cast<int>((60 - y) * 5));
    }

    // Counts every pixel that differs from the back colour, so 0 means neither fill nor outline
    // was drawn.
    int paintedPixels() const { return view.surfaceImage().width() * view.surfaceImage().height()
                                       - countPixels(view.surfaceImage(), Back); }

    ctlLimitsGraphic view{QStringLiteral("ctlLimitsGraphic1")};
};

TEST_F(LimitsGraphicTest, LaterLimitsCoverEarlierOnes)
{
    // Sample points are chosen so that each lies in exactly one innermost polygon: (-35, 25) only
    // in the over limit, (-25, 40) in the application limit but outside the oil-cooling one.
    view.DrawLimits(makeEnvelope({OverLimit, ApplicationLimit, OilCoolingLimit}));
    EXPECT_EQ(at(-35, 25), bgr(Over));
    EXPECT_EQ(at(-25, 40), bgr(Application));
    EXPECT_EQ(at(-15, 40), bgr(OilCooling));
    // The over limit shows only outside the application polygon.
    const QRect inside(10 * 6 + 2, 10 * 5 + 2, 30 * 6 - 4, 20 * 5 - 4);
    EXPECT_EQ(countPixels(view.surfaceImage(), bgr(Over), inside), 0);
    // Outlines in the button-text colour.
    EXPECT_EQ(at(-40, 40), QColor(0, 0, 0));
}

TEST_F(LimitsGraphicTest, TheStripBeyondWholePixelsStaysUnpainted)
{
    view.DrawLimits(makeEnvelope({OverLimit}));
    // 55 degrees x 6 pixels = 330: columns 331 to 335 keep the back colour.
    EXPECT_EQ(at(10, 40), bgr(Over));
    EXPECT_EQ(view.surfaceImage().pixelColor(331, 100), Back);
    EXPECT_EQ(view.surfaceImage().pixelColor(335, 100), Back);
}

TEST_F(LimitsGraphicTest, OilCoolingOnlyOverAnApplicationLimit)
{
    view.DrawLimits(makeEnvelope({OverLimit, OilCoolingLimit}));
    // Without an application limit the oil-cooling polygon is skipped entirely, not merely
    // covered.
    EXPECT_EQ(countPixels(view.surfaceImage(), bgr(OilCooling)), 0);
    EXPECT_EQ(at(-15, 40), bgr(Over));
}

TEST_F(LimitsGraphicTest, NothingToScalePaintsNothing)
{
    // Before any DrawLimits no surface image exists at all.
    view.Refresh(); // no collection yet
    EXPECT_TRUE(view.surfaceImage().isNull());

    // An empty collection yields an image, but one holding only the back colour.
    view.DrawLimits(std::make_shared<clsLimits>());
    EXPECT_EQ(paintedPixels(), 0);

    // Less than one degree wide: no whole-pixel factor.
    view.DrawLimits(makeEnvelope({{-1, Over, {{5, 20}, {5.3, 60}, {5, 60}}}}));
    EXPECT_EQ(paintedPixels(), 0);
    // A zero-width, two-point polygon is refused the same way.
    view.DrawLimits(makeEnvelope({{-1, Over, {{5, 20}, {5, 60}}}}));
    EXPECT_EQ(paintedPixels(), 0);
}

TEST_F(LimitsGraphicTest, RefreshPaintsTheKeptCollectionAgain)
{
    auto limits = makeEnvelope({OverLimit, ApplicationLimit});
    view.DrawLimits(limits);
    // Item is one-based, so 2 is the application limit; the change is made after drawing, so
    // Refresh must read the kept shared collection to show it.
    limits->Item(2)->setColor(static_cast<std::int32_t>(OilCooling));
    view.Refresh();
    EXPECT_EQ(at(-25, 40), bgr(OilCooling));
}

TEST_F(LimitsGraphicTest, PointClickInTheCurrentScale)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicks(&view, &ctlLimitsGraphic::PointClick);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 20));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_FLOAT_EQ(clicks.at(0).at(0).toFloat(), 150); // twips before an envelope
    EXPECT_FLOAT_EQ(clicks.at(0).at(1).toFloat(), 300);

    view.DrawLimits(makeEnvelope({OverLimit}));
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(168, 112));
    ASSERT_EQ(clicks.count(), 2);
    // The click maps over the full 336 by 224 pixels rather than the whole-pixel factors: -40 +
    // 168 * 55 / 336 = -12.5 and 60 - 112 * 40 / 224 = 40.
    EXPECT_FLOAT_EQ(clicks.at(1).at(0).toFloat(), -12.5); // the whole control spans the envelope
    EXPECT_FLOAT_EQ(clicks.at(1).at(1).toFloat(), 40);
}

TEST_F(LimitsGraphicTest, DesignParts)
{
    EXPECT_EQ(view.size(), QSize(336, 224));
    auto* button = view.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* label = view.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_TRUE(button && label);
    EXPECT_EQ(button->text(), QStringLiteral("Command1"));
    EXPECT_EQ(button->geometry(), QRect(200, 40, 49, 25));
    EXPECT_EQ(label->text(), QStringLiteral("Label1"));
    EXPECT_EQ(label->geometry(), QRect(248, 184, 81, 33));
}

} // namespace
