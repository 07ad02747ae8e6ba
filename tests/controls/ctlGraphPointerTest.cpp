/*
 * Moves the pointer over a ctlGraph showing a four-limit envelope and an operating point at (2,
 * 40). The tests read the child label "lblXY", which names the curve under the pointer and gives
 * its user-scale coordinates. They also check the MouseMove and MouseDown signals. SetUp must set
 * the limits and the point before DrawLimit, so the picture and the hit areas exist before the
 * first move. The under field answers the graph's question of which widget lies under the pointer.
 * Setting it to nullptr stands for a pointer that has left the control.
 */
#include "ClassicPalette.h"
#include "DecimalSeparator.h"
#include "EnvelopeFixture.h"
#include "controls/ctlGraph.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class GraphPointerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useClassicPalette();
        graph.Move(0, 0, 700 * 15, 600 * 15);
        graph.setGridVisible(true);
        graph.setTextX(QStringLiteral("Ted"));
        graph.setLimits(makeEnvelope({
            {-1, 0x0000FF, {{-40, 20}, {-40, 55}, {-30, 65}, {15, 65}, {15, 20}, {-40, 20}}, "Over limit", "", 2, 1},
            {0, 0x000000, {{-30, 25}, {-30, 55}, {-10, 55}, {-10, 25}, {-30, 25}}, "Application limit", "", 3},
            // The grey of the tick labels.
            {4, 0x808080, {{-25, 30}, {-20, 35}, {-15, 35}}, "Capacity 25%", "25%"},
            {1, 0xFF0000, {{-35, 60}, {-20, 60}}, "Injection limit"},
        }));
        graph.setPoint(clsPoint(2, 40));
        graph.DrawLimit();
        // The graph asks this callback, not the real cursor, which widget the pointer is over.
        // This keeps the hide test independent of the desktop.
        graph.setWidgetUnderCursor([this] { return under; });
        graph.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
    }

    QPoint pixelOf(double x, double y) const
    {
        // Maps user-scale coordinates to pixels for the graph's current size. Here the y axis runs
        // upward.
        return graph.userScale().toPixels(graph.size()).map(QPointF(x, y)).toPoint();
    }

    QString readOutAt(const QPoint& pixel)
    {
        // A move to where the last test left the pointer would not reach the control.
        QTest::mouseMove(&graph, pixel + QPoint(1, 1));
        // The label is read right after the second move, with no wait.
        QTest::mouseMove(&graph, pixel);
        return label()->text();
    }

    QLabel* label() const { return graph.findChild<QLabel*>(QStringLiteral("lblXY")); }

    ctlGraph graph{QStringLiteral("limitgraph")};
    QWidget* under = &graph;
};

TEST_F(GraphPointerTest, NamesTheCurveUnderThePointer)
{
    EXPECT_EQ(readOutAt(pixelOf(2, 40)), QStringLiteral("Point Ted/Tcd: (2.00,40.00)"));
    EXPECT_EQ(readOutAt(pixelOf(-10, 45)), QStringLiteral("Application limit: (-10.00,45.00)"));
    // Off every curve, the readout has no name and begins with a space.
    EXPECT_EQ(readOutAt(pixelOf(-45, 67)), QStringLiteral(" (-45.00,67.00)"));
    // A limit drawn in the operating point's blue reads as the point.
    EXPECT_EQ(readOutAt(pixelOf(-25, 60)), QStringLiteral("Point Ted/Tcd: (-25.00,60.00)"));
    EXPECT_TRUE(label()->isVisible());
}

TEST_F(GraphPointerTest, ATickLabelNamesNoLimit)
{
    // The first grey pixel of the y labels left of the frame.
    const QImage image = graph.PictureImage();
    QPoint grey(-1, -1);
    for (int y = 0; y < 100 && grey.x() < 0; ++y) {
        // Scans the columns left of the frame's x = -40 edge in the top 100 rows. The first pixel
        // in the tick labels' grey is taken.
        for (int x = 0; x < pixelOf(-40, 0).x(); ++x) {
            if (image.pixelColor(x, y) == bgr(0x808080)) {
                grey = QPoint(x, y);
                break;
            }
        }
    }
    ASSERT_GE(grey.x(), 0);
    // A pointer on a tick label reads as plain coordinates, even though a limit shares that grey.
    EXPECT_TRUE(readOutAt(grey).startsWith(QStringLiteral(" ("))) << label()->text().toStdString();
}

TEST_F(GraphPointerTest, CoordinatesAlwaysWithAPoint)
{
    // The separator set here lasts for this test. The readout must still use '.' between digits.
    DecimalSeparator separator(',');
    EXPECT_EQ(readOutAt(pixelOf(-10, 45)), QStringLiteral("Application limit: (-10.00,45.00)"));
}

TEST_F(GraphPointerTest, LabelFlipsLeftNearTheRightEdge)
{
    const QPoint left = pixelOf(-45, 45);
    readOutAt(left);
    // Away from the right edge, the label sits right of the pointer. Near it, the label sits
    // wholly to the left.
    EXPECT_GT(label()->x(), left.x());
    // The top is Y plus half the label's height in the (upward) user scale: at or below the pointer.
    const double height = label()->height() * graph.userScale().height / graph.height();
    EXPECT_NEAR(label()->y(), pixelOf(-45, 45 + halfOf(height)).y(), 1);
    const QPoint right = pixelOf(18, 45);
    readOutAt(right);
    EXPECT_LT(label()->geometry().right(), right.x());
}

TEST_F(GraphPointerTest, EventsInTheUserScale)
{
    QSignalSpy moves(&graph, &ctlGraph::MouseMove);
    QSignalSpy presses(&graph, &ctlGraph::MouseDown);
    readOutAt(pixelOf(-20, 30));
    QTest::mousePress(&graph, Qt::RightButton, Qt::ShiftModifier, pixelOf(-20, 30));
    QTest::mouseRelease(&graph, Qt::RightButton, Qt::ShiftModifier, pixelOf(-20, 30));
    ASSERT_GE(moves.count(), 1);
    EXPECT_FLOAT_EQ(moves.last().at(2).toFloat(), -20);
    EXPECT_FLOAT_EQ(moves.last().at(3).toFloat(), 30);
    ASSERT_EQ(presses.count(), 1);
    // A right press with Shift is expected to report 2 as the button and 1 as the shift state.
    EXPECT_EQ(presses.at(0).at(0).value<qint16>(), 2);
    EXPECT_EQ(presses.at(0).at(1).value<qint16>(), 1);
    EXPECT_FLOAT_EQ(presses.at(0).at(2).toFloat(), -20);
}

TEST_F(GraphPointerTest, HiddenOnceThePointerIsElsewhere)
{
    readOutAt(pixelOf(-20, 30));
    // After 300 ms the label must still show, because under still names the graph.
    QTest::qWait(300);
    EXPECT_TRUE(label()->isVisible()); // still over the control
    under = nullptr;
    // Once under is cleared, the label must hide within 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([this] { return label()->isHidden(); }, 2000));
}

TEST_F(GraphPointerTest, ThePictureHoldsNoPointerDisplay)
{
    readOutAt(pixelOf(-20, 30));
    const QColor pointerLine = bgr(0xFF8080);
    // The pointer's line is drawn only on the widget's grab, with more than 100 pixels, and never
    // into PictureImage.
    EXPECT_EQ(countPixels(graph.PictureImage(), pointerLine), 0);
    EXPECT_GT(countPixels(graph.grab().toImage(), pointerLine), 100);
}

} // namespace
