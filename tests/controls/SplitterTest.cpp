/*
 * Tests the Splitter control, which divides its length in twips between two child panes found by
 * name, with a 75-twip bar between them in these tests. Position and ratio describe the same bar
 * offset by 37, half the bar, so ratio r of length t gives position t × r - 37. Positions are
 * clamped to pane minimums of 255 and an optional maximum. The Maintain setting decides whether
 * the ratio or the stored position survives a resize, and the drag tests run both with and without
 * live update.
 */
#include "ClassicPalette.h"
#include "controls/Container.h"
#include "controls/Splitter.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class SplitterTest : public ::testing::Test
{
protected:
    void SetUp() override { useClassicPalette(); }
};

TEST_F(SplitterTest, PositionFromRatioRoundsHalfToEven)
{
    Splitter splitter(QStringLiteral("Splitter1"));
    // 13215 × 0.5 - 37 = 6570.5, which rounds to the even 6570. The other way, (463 + 37) / 1000 =
    // 0.5, and a length of zero gives 0 instead of dividing by zero.
    EXPECT_EQ(splitter.PosFromRatio(13215, 0.5f), 6570);
    EXPECT_FLOAT_EQ(splitter.RatioFromPos(1000, 463), 0.5f);
    EXPECT_EQ(splitter.RatioFromPos(0, 463), 0.0f);
}

TEST_F(SplitterTest, ClampTable)
{
    struct Case
    {
        int maxSize;
        int appliesTo;
        int t;
        int position;
        int clamped;
    };
    // In twips, with minimums of 255 and a 75 bar: at length 1000 the cap is 1000 - 255 - 75 =
    // 670, while 100 and -50 rise to 255; at length 500 the first minimum wins over the second.
    // MaxSize 6000 on the first pane caps at 6000, while MaxSize 3000 on the second gives 10000 -
    // 3000 - 75 = 6925.
    const Case cases[] = {
        {0, 0, 1000, 900, 670}, {0, 0, 1000, 100, 255},     {0, 0, 1000, -50, 255},
        {0, 0, 500, 400, 255},  {6000, 0, 13215, 8000, 6000}, {3000, 1, 10000, 5000, 6925},
        {0, 0, 60000, 50000, 50000}, {0, 0, 60000, 59900, 60000 - 255 - 75},
    };
    for (const Case& c : cases) {
        Splitter splitter(QStringLiteral("Splitter1"));
        splitter.setMaxSizeAppliesTo(c.appliesTo);
        splitter.setMaxSize(c.maxSize);
        EXPECT_EQ(splitter.ClampSplitterPos(c.t, c.position), c.clamped) << c.t << " " << c.position;
    }
}

TEST_F(SplitterTest, WriteEffectsOfTheLimits)
{
    Splitter splitter(QStringLiteral("Splitter1"));
    splitter.setMaxSize(100);
    // A positive MaxSize below 255 is raised to 255, and a negative one becomes 0.
    EXPECT_EQ(splitter.MaxSize(), 255);
    splitter.setMinSize1(400);
    EXPECT_EQ(splitter.MinSize1(), 255); // lowered to MaxSize
    splitter.setMaxSize(-5);
    EXPECT_EQ(splitter.MaxSize(), 0);
    splitter.setSplitterSize(-10);
    EXPECT_EQ(splitter.SplitterSize(), 0);
    splitter.setMinSizeAux(-1);
    EXPECT_EQ(splitter.MinSizeAux(), 0);
    splitter.setRatioFromTop(1.5f);
    EXPECT_EQ(splitter.RatioFromTop(), 1.0f);
    splitter.setRatioFromTop(-0.2f);
    EXPECT_EQ(splitter.RatioFromTop(), 0.0f);
    splitter.setSplitterPos(-40);
    EXPECT_EQ(splitter.SplitterPos(), 0);
}

TEST_F(SplitterTest, PositionAndRatioDescribeTheSameBar)
{
    Splitter splitter(QStringLiteral("Splitter1"));
    splitter.Move(0, 0, 10000, 5000);
    splitter.setSplitterPos(3000);
    EXPECT_EQ(splitter.CurrSplitterPos(), 3000);
    // 3000 plus the 37 half bar, over the length of 10000.
    EXPECT_FLOAT_EQ(splitter.RatioFromTop(), (3000 + 37) / 10000.0f);
    splitter.setRatioFromTop(0.25f);
    EXPECT_EQ(splitter.SplitterPos(), 2500 - 37);
    EXPECT_EQ(splitter.CurrSplitterPos(), 2463);
    EXPECT_FLOAT_EQ(splitter.CurrRatioFromTop(), 0.25f);

    // Maintain 1 keeps the ratio when the control grows, Maintain 0 the position.
    splitter.Move(0, 0, 20000, 5000);
    // 20000 × 0.25 - 37 = 4963.
    EXPECT_EQ(splitter.CurrSplitterPos(), 5000 - 37);
    splitter.setMaintain(0);
    splitter.Move(0, 0, 12000, 5000);
    // With Maintain 0 the bar returns to the stored SplitterPos of 2463 instead of staying at
    // 4963.
    EXPECT_EQ(splitter.CurrSplitterPos(), 2463);
}

TEST_F(SplitterTest, LoadingLetsTheRatioWin)
{
    DesignStore store;
    // The store holds both a position and a ratio. After loading, the ratio places the bar at
    // 10000 × 0.75 - 37 = 7463, and SplitterPos is updated to match.
    store.write(QStringLiteral("SplitterPos"), 1000);
    store.write(QStringLiteral("RatioFromTop"), 0.75f);
    store.write(QStringLiteral("Child1"), QStringLiteral("Frame1"));
    Splitter splitter(QStringLiteral("Splitter1"));
    splitter.Move(0, 0, 10000, 5000);
    QSignalSpy resized(&splitter, &Splitter::Resize);
    splitter.readDesign(store);
    EXPECT_EQ(resized.count(), 1); // laid out once, after loading
    EXPECT_EQ(splitter.CurrSplitterPos(), 7500 - 37);
    EXPECT_EQ(splitter.SplitterPos(), 7463);

    DesignStore written;
    splitter.writeDesign(written);
    EXPECT_EQ(written.names(), (QStringList{"SplitterPos", "RatioFromTop", "Child1"}));
    Splitter fresh(QStringLiteral("Splitter2"));
    // A fresh splitter at ratio 0.5 with no children writes only SplitterPos.
    DesignStore defaults;
    fresh.Move(0, 0, 10000, 5000);
    fresh.setSplitterPos(0);
    fresh.setRatioFromTop(0.5f);
    fresh.writeDesign(defaults);
    EXPECT_EQ(defaults.names(), QStringList{"SplitterPos"});
}

TEST_F(SplitterTest, ChildrenOnBothSides)
{
    Splitter splitter(QStringLiteral("Splitter1"));
    auto* list = new QTreeWidget(&splitter);
    list->setObjectName(QStringLiteral("lvCps"));
    auto* nested = new Splitter(QStringLiteral("Splitter2"), &splitter);
    auto* help = new Container(QStringLiteral("frame2"), &splitter);
    splitter.Move(0, 0, 9000, 5000);
    // Child names match object names without regard to case.
    splitter.setChild1(QStringLiteral("LVCPS"));
    splitter.setChild2(QStringLiteral("splitter2"));
    splitter.setSplitterPos(3000);
    // A list view bleeds 15 twips over every side.
    EXPECT_EQ(list->geometry(), pixelRect({-15, -15, 3030, 5030}));
    // The second pane starts after the bar: 3000 + 75.
    EXPECT_EQ(nested->Left(), 3075);
    EXPECT_EQ(nested->Width(), 9000 - 3075);
    EXPECT_EQ(nested->Height(), 5000);

    splitter.setChild2(QStringLiteral("frame2"));
    EXPECT_EQ(help->Left(), 3075);
    // Narrower than P + S + MinSize2: the second pane keeps MinSize2, past the edge.
    splitter.setMaintain(0);
    splitter.setWidth(3300);
    // 3300 - 255 - 75 = 2970.
    EXPECT_EQ(splitter.CurrSplitterPos(), 3300 - 255 - 75);
    EXPECT_EQ(help->Width(), 255);

    // A name that matches nothing leaves that pane alone and still raises Resize.
    QSignalSpy resized(&splitter, &Splitter::Resize);
    splitter.setChild2(QStringLiteral("nothing"));
    EXPECT_EQ(resized.count(), 1);
    EXPECT_EQ(help->Width(), 255);
}

TEST_F(SplitterTest, SingleBorderLeavesTheInsideToThePanes)
{
    Splitter splitter(QStringLiteral("Splitter1"));
    auto* first = new Container(QStringLiteral("Frame1"), &splitter);
    splitter.Move(0, 0, 9030, 5030);
    splitter.setChild1(QStringLiteral("Frame1"));
    // BorderStyle 1 takes 15 twips from each side, leaving a length of 9030 - 30 = 9000 with panes
    // starting at 15. The first pane is 9000 × 0.5 - 37 = 4463 wide.
    splitter.setBorderStyle(1);
    EXPECT_EQ(splitter.length(), 9000);
    EXPECT_EQ(first->Left(), 15);
    EXPECT_EQ(first->Top(), 15);
    EXPECT_EQ(first->Height(), 5000);
    EXPECT_EQ(first->Width(), splitter.PosFromRatio(9000, 0.5f));
}

TEST_F(SplitterTest, HorizontalBarAndLongLengths)
{
    Splitter splitter(QStringLiteral("Splitter2"));
    auto* top = new Container(QStringLiteral("frame3"), &splitter);
    auto* bottom = new Container(QStringLiteral("Frame4"), &splitter);
    // Orientation 1 stacks the panes top and bottom, so the bar shows the vertical resize cursor
    // and 60000 × 0.5 - 37 = 29963 becomes the top pane's height.
    splitter.setOrientation(1);
    splitter.setChild1(QStringLiteral("frame3"));
    splitter.setChild2(QStringLiteral("Frame4"));
    splitter.Move(0, 0, 60000, 60000);
    EXPECT_EQ(splitter.bar()->cursor().shape(), Qt::SizeVerCursor);
    EXPECT_EQ(splitter.CurrSplitterPos(), 30000 - 37);
    EXPECT_EQ(top->Height(), 29963);
    EXPECT_EQ(top->Width(), 60000);
    EXPECT_EQ(bottom->Top(), 29963 + 75);
    EXPECT_EQ(bottom->Height(), 60000 - 29963 - 75);
}

// The parameter is the LiveUpdate setting. Each test drags the bar of a 9000 by 4500 twip splitter
// that starts at position 3000.
class SplitterDragTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        useClassicPalette();
        window.resize(700, 400);
        splitter = new Splitter(QStringLiteral("Splitter1"), &window);
        left = new Container(QStringLiteral("Frame1"), splitter);
        right = new Container(QStringLiteral("frame2"), splitter);
        splitter->Move(0, 0, 9000, 4500);
        splitter->setChild1(QStringLiteral("Frame1"));
        splitter->setChild2(QStringLiteral("frame2"));
        splitter->setSplitterPos(3000);
        splitter->setLiveUpdate(GetParam());
        window.show();
        // An active window is needed for the bar to take the Escape key and, later, to lose focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Presses at a point inside the bar; moveBy then moves by whole pixels from that point, at 15
    // twips per pixel.
    void press() { QTest::mousePress(splitter->bar(), Qt::LeftButton, {}, QPoint(2, 50)); }
    void moveBy(int pixels)
    {
        QTest::mouseMove(splitter->bar(), QPoint(2 + pixels, 50));
    }

    QWidget window;
    Splitter* splitter = nullptr;
    Container* left = nullptr;
    Container* right = nullptr;
};

TEST_P(SplitterDragTest, DragMovesTheBarAndStoresThePosition)
{
    const bool live = GetParam();
    press();
    moveBy(40); // 600 twips
    EXPECT_EQ(splitter->CurrSplitterPos(), 3600);
    // Without live update the pane keeps its width until release, though the bar's position
    // already follows the pointer.
    EXPECT_EQ(left->Width(), live ? 3600 : 3000);
    QTest::mouseRelease(splitter->bar(), Qt::LeftButton, {}, QPoint(2, 50));
    EXPECT_EQ(left->Width(), 3600);
    EXPECT_EQ(splitter->SplitterPos(), 3600);
    // The right pane starts after the 75-twip bar.
    EXPECT_EQ(right->Left(), 3675);
}

TEST_P(SplitterDragTest, EscapeAndFocusLossRestoreTheStart)
{
    press();
    moveBy(40);
    QTest::keyClick(splitter->bar(), Qt::Key_Escape);
    // Escape puts both the bar and the pane back where the drag started, and ends the drag.
    EXPECT_EQ(splitter->CurrSplitterPos(), 3000);
    EXPECT_EQ(left->Width(), 3000);
    moveBy(60); // the drag has ended
    EXPECT_EQ(splitter->CurrSplitterPos(), 3000);
    QTest::mouseRelease(splitter->bar(), Qt::LeftButton, {}, QPoint(2, 50));

    press();
    moveBy(-40);
    EXPECT_EQ(splitter->CurrSplitterPos(), 2400);
    // Losing focus in the middle of a drag restores the start, just as Escape does.
    splitter->bar()->clearFocus();
    EXPECT_EQ(splitter->CurrSplitterPos(), 3000);
    EXPECT_EQ(left->Width(), 3000);
    QTest::mouseRelease(splitter->bar(), Qt::LeftButton, {}, QPoint(2, 50));
}

INSTANTIATE_TEST_SUITE_P(LiveAndNot, SplitterDragTest, ::testing::Bool());

} // namespace
