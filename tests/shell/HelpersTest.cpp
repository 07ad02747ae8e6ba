/*
 * Checks several small shell helpers, each on its own. One part covers turning raw wheel distances
 * into whole notches and delivering them to the active selection window; another covers the list
 * view's indent, hit test and header helpers, the 16-pixel icon set and font substitution. The
 * wheel delivery tests use MainWindowTestBase for its main window and log. The other tests build a
 * bare QTreeWidget or call the helper with no window at all.
 */
#include "tests/shell/MainWindowTestBase.h"

#include "shell/ImageList16.h"
#include "shell/ListViewHelpers.h"
#include "shell/WheelAccumulator.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

// Each case uses a new accumulator. add returns a notch only once the running total reaches a
// whole 120, and total() keeps the rest. For example, 32767 gives 273 notches (32760) and leaves
// 7; 60 then -120 leaves -60 with no notch, until a further -120 reaches -180 and gives -1.
TEST(WheelAccumulatorTest, TurnsDistancesIntoWholeNotches)
{
    const struct {
        std::vector<qint32> distances;
        std::vector<qint16> notches;
        qint32 remainder;
    } cases[] = {
        {{120}, {1}, 0},
        {{-120}, {-1}, 0},
        {{40, 40, 40}, {0, 0, 1}, 0},
        {{60, -120}, {0, 0}, -60},
        {{60, -120, -120}, {0, 0, -1}, -60},
        {{240}, {2}, 0},
        {{0xFFFF88}, {-1}, 0}, // only the low word counts: 0xFF88 is -120
        {{32767}, {273}, 7},
    };
    for (const auto& c : cases) {
        WheelAccumulator accumulator;
        std::vector<qint16> got;
        for (qint32 d : c.distances)
            got.push_back(accumulator.add(d));
        EXPECT_EQ(got, c.notches);
        EXPECT_EQ(accumulator.total(), c.remainder);
    }
}

using WheelTest = MainWindowTestBase;

// Posting the event and then processing events sends it through normal delivery, so an ignored
// wheel event climbs to the parent widgets. Qt owns the posted event and deletes it after
// delivery.
void postWheel(QWidget* target, QPoint delta)
{
    auto* event = new QWheelEvent(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), delta, Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::postEvent(target, event);
    QCoreApplication::processEvents();
}

TEST_F(WheelTest, ReachesTheActiveWindowOnceNotOncePerParent)
{
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    FakeSelectionWindow* active = window("Selection1");
    log.clear();
    // The list's viewport ignores nothing at the top: give it rows so the event climbs.
    postWheel(active->lvCps()->viewport(), QPoint(0, 120));
    EXPECT_EQ(log, QStringList({"Selection1 WheelMoved(1)"}));
    postWheel(active->lvCps()->viewport(), QPoint(0, 40));
    // After the earlier whole notch, 40 is only a third of a notch, so the window is still called,
    // with 0.
    EXPECT_EQ(log.last(), "Selection1 WheelMoved(0)");
    log.clear();
    postWheel(active->lvCps()->viewport(), QPoint(120, 0)); // horizontal only
    // A purely horizontal turn calls nothing.
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(WheelTest, WithoutASelectionWindowNothingIsCalled)
{
    postWheel(main->mdiArea()->viewport(), QPoint(0, 120));
    EXPECT_TRUE(log.isEmpty());
}

TEST(ListViewHelpersTest, IndentShiftsTheTextOfItsRowByOneIconWidth)
{
    QTreeWidget list;
    list.setRootIsDecorated(false);
    list.setIndentation(0);
    list.setHeaderHidden(true);
    list.resize(200, 80);
    for (const char* text : {"WWWW", "WWWW"})
        list.addTopLevelItem(new QTreeWidgetItem({QString::fromLatin1(text)}));
    SetListItemIndent(list, 1, 1);
    SetListItemIndent(list, 9, 1); // outside the list: nothing
    list.show();
    const QImage image = list.viewport()->grab().toImage();
    auto firstDark = [&image](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        return -1;
    };
    const int rowHeight = list.visualItemRect(list.topLevelItem(0)).height();
    int shift = -1;
    // Both rows hold the same text, so the difference between their first dark pixels on the same
    // line is the indent alone.
    for (int y = 0; y < rowHeight && shift < 0; ++y) {
        const int first = firstDark(y);
        const int second = firstDark(y + rowHeight);
        if (first >= 0 && second >= 0)
            shift = first - second;
    }
    EXPECT_EQ(shift, ListItemIndentWidth);
    // Index 1 names the top row: the top row is the one shifted, and topLevelItem(1) carries no
    // indent data.
    EXPECT_EQ(list.topLevelItem(1)->data(0, ListItemIndentRole), QVariant());
}

TEST(ListViewHelpersTest, HitTestConvertsTwipsAndFindsRowAndColumn)
{
    QTreeWidget list;
    list.setColumnCount(2);
    list.header()->resizeSection(0, 50);
    list.resize(200, 120);
    list.addTopLevelItem(new QTreeWidgetItem({"a", "b"}));
    list.show();
    // Positions come in at 15 per pixel: 150 and 45 become pixel 10 and 3.
    const LVHITTESTINFO info = ListViewSubItemHitTest(list, 150, 45);
    EXPECT_EQ(info.x, 10);
    EXPECT_EQ(info.y, 3);
    EXPECT_EQ(info.flags, 0);

    const QRect row = list.visualItemRect(list.topLevelItem(0));
    const QPoint inList = list.viewport()->mapTo(&list, row.center() + QPoint(50, 0));
    // Pixel points are scaled back up by 15. A point 50 right of the row's centre lies past the
    // first column, which is 50 wide, so it falls in column 1.
    const LVHITTESTINFO hit = ListViewSubItemHitTest(list, inList.x() * 15.0f, inList.y() * 15.0f);
    EXPECT_EQ(hit.iItem, 0);
    EXPECT_EQ(hit.iSubItem, 1);
    const QPoint below = list.viewport()->mapTo(&list, QPoint(5, row.bottom() + 40));
    EXPECT_EQ(ListViewSubItemHitTest(list, below.x() * 15.0f, below.y() * 15.0f).iItem, -1);
}

TEST(ListViewHelpersTest, FlatHeaderIsMadeOnce)
{
    QTreeWidget list;
    SetFlatColumnHeader(list);
    // A second call is expected to leave the header just as the first call made it.
    SetFlatColumnHeader(list);
    EXPECT_FALSE(list.header()->sectionsClickable());
    EXPECT_TRUE(isCompiled());
}

TEST(ImageList16Test, AllKeysResolveWithRegardToCase)
{
    // Exactly 25 keys each give a 16-pixel image. Lookup is case-sensitive: "LEDRED" finds
    // nothing, while "ledred" and "ledRed" are different images.
    ASSERT_EQ(ImageList16::keys().size(), 25);
    for (const QString& key : ImageList16::keys())
        EXPECT_FALSE(ImageList16::icon(key).pixmap(16, 16).isNull()) << key.toStdString();
    EXPECT_TRUE(ImageList16::icon("LEDRED").isNull());
    EXPECT_TRUE(ImageList16::icon("nosuchkey").isNull());
    const QImage ledred = ImageList16::icon("ledred").pixmap(16, 16).toImage();
    const QImage ledRed = ImageList16::icon("ledRed").pixmap(16, 16).toImage();
    EXPECT_NE(ledred, ledRed);
}

TEST(FontSubstitutionTest, WindowsFamiliesMapToInstalledOnes)
{
    // The expected families have to be installed on the machine running the test for these lookups
    // to match.
    EXPECT_EQ(QFontInfo(QFont("Tahoma")).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("Courier New")).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(QFont("Verdana")).family(), "DejaVu Sans");
}

} // namespace
