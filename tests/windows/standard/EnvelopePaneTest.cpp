#include "tests/windows/standard/StandardWindowFixture.h"

#include "controls/ctlGraph.h"
#include "tests/controls/EnvelopeFixture.h"
#include "windows/common/results/ResultsListRoles.h"

#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr quint32 TickLabelGrey = 0x808080;

class EnvelopePaneTest : public CalculatingWindowTest
{
protected:
    // The envelope of the first compressor row, as the user reaches it: a click on the row,
    // a click on the Limits tab.
    const ctlGraph& envelopeOfTheFirstCompressor(frmSelection& window)
    {
        QTreeWidget* list = window.lvCps();
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < list->topLevelItemCount() && !row; ++i)
            if (!list->topLevelItem(i)->data(0, ResultsListRole::Key).toString().startsWith('@'))
                row = list->topLevelItem(i);
        EXPECT_NE(row, nullptr);
        if (row)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        auto* tabs = window.findChild<QTabBar*>(QStringLiteral("TabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabs->count() - 1).center());
        return *window.findChild<ctlGraph*>(QStringLiteral("limitgraph"));
    }

    static void expectReadableEnvelope(const ctlGraph& graph, const QString& unit)
    {
        const QImage image = graph.PictureImage();
        ASSERT_FALSE(image.isNull());
        const QTransform toPixels = graph.userScale().toPixels(graph.size());
        // The window's grid and no axis line: the line at 0 is a grid line like the others.
        EXPECT_FALSE(graph.AxisVisible());
        EXPECT_EQ(countPixels(image, bgr(graph.AxisColor())), 0);
        const int zero = qRound(toPixels.map(QPointF(0, 0)).x());
        EXPECT_GT(countPixels(image, bgr(0xE0E0E0), QRect(zero - 1, 0, 3, image.height())), image.height() / 2)
            << unit.toStdString();
        // Labels and titles inside the pane: its edges show only background and grid.
        EXPECT_GT(countPixels(image, bgr(TickLabelGrey)), 100);
        for (const QRect& edge : {QRect(0, 0, image.width(), 1), QRect(0, image.height() - 1, image.width(), 1),
                                  QRect(0, 0, 1, image.height()), QRect(image.width() - 1, 0, 1, image.height())}) {
            EXPECT_EQ(countPixels(image, Qt::white, edge) + countPixels(image, bgr(0xE0E0E0), edge),
                      edge.width() * edge.height())
                << unit.toStdString();
        }
        EXPECT_TRUE(graph.TextX().endsWith(unit));
        EXPECT_TRUE(graph.TextY().endsWith(unit));
    }
};

TEST_F(EnvelopePaneTest, ReadableInBothUnitSystemsAndTitledAfterTheSwitch)
{
    auto window = open<frmSelection>();
    window->lnkCalculate_Click();
    expectReadableEnvelope(envelopeOfTheFirstCompressor(*window), QStringLiteral("°C"));

    // The main window's unit switch: the titles follow at once, also over the emptied graph.
    window->MeasureUnits(1, true);
    const auto* graph = window->findChild<ctlGraph*>(QStringLiteral("limitgraph"));
    EXPECT_TRUE(graph->TextX().endsWith(QStringLiteral("°F")));
    EXPECT_TRUE(graph->TextY().endsWith(QStringLiteral("°F")));
    expectReadableEnvelope(envelopeOfTheFirstCompressor(*window), QStringLiteral("°F"));
}

TEST_F(EnvelopePaneTest, ARunWithTheLimitsTabOpenShowsTheMessagesTabWithoutTheEnvelopesLegend)
{
    auto window = open<frmSelection>();
    window->lnkCalculate_Click();
    envelopeOfTheFirstCompressor(*window);
    const auto* legend = window->findChild<QWidget*>(QStringLiteral("picGraphLbl"));
    ASSERT_FALSE(legend->isHidden());

    window->lnkCalculate_Click();
    const auto* tabs = window->findChild<QTabBar*>(QStringLiteral("TabStrip"));
    EXPECT_EQ(tabs->tabData(tabs->currentIndex()).toString(), QStringLiteral("messages"));
    EXPECT_TRUE(legend->isHidden());
    // Nothing is selected: every pane is empty.
    EXPECT_EQ(window->findChild<QTreeWidget*>(QStringLiteral("lvMessages"))->topLevelItemCount(), 0);
}

} // namespace
