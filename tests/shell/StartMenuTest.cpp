/*
 * Tests for the start menu frmMenu, driven either through its timer slots directly or through real
 * show, click and key events. FixedCursor stands in for the cursor provider, so each hover tick
 * reads a position and a widget that the test chose. The expected order is a fade on Timer2 that
 * raises alpha in steps, then hover tracking on Timer1. A click, Esc or key sets MenuChoice and
 * hides the menu.
 */
#include "core/ModuleApplication.h"
#include "shell/frmMenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The position and the widget under the cursor are plain fields that a test sets before each tick,
// so hover checks never depend on the real mouse.
class FixedCursor final : public CursorProvider
{
public:
    QPoint pos() const override { return position; }
    QWidget* widgetAt(const QPoint&) const override { return under; }
    QPoint position;
    QWidget* under = nullptr;
};

// The first point of a choice's picture that is (or is not) white.
QPoint pointOf(const frmMenu& menu, int index, bool white)
{
    // Scans rows top to bottom and each row left to right, and returns the first matching pixel in
    // global coordinates, so the hover check sees a point that really lies on the chosen kind of
    // pixel.
    const QImage image = menu.pictureChoices(index)->pixmap().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) == qRgb(255, 255, 255)) == white)
                return menu.pictureChoices(index)->mapToGlobal(QPoint(x, y));
    // With no matching pixel the result is a null point, (0,0).
    return {};
}

TEST(StartMenuTest, FadesInOverSevenTicksThenTracks)
{
    // Choice 2 is preset so that the check below shows construction resets it to 0 rather than
    // keeping an earlier value.
    setMenuChoice(2);
    FixedCursor cursor;
    frmMenu menu(nullptr, &cursor);
    EXPECT_EQ(MenuChoice(), 0);
    EXPECT_EQ(menu.alpha(), 0);
    EXPECT_EQ(menu.windowOpacity(), 0.0);
    EXPECT_TRUE(menu.Timer2().isActive());
    EXPECT_EQ(menu.Timer2().interval(), 50);
    std::vector<int> alphas;
    for (int tick = 0; tick < 7; ++tick) {
        EXPECT_FALSE(menu.isTracking());
        menu.Timer2_Timer();
        alphas.push_back(menu.alpha());
    }
    // Steps of 40 reach 240 on the sixth tick and stop at 255 on the seventh, the tick on which
    // tracking starts.
    EXPECT_EQ(alphas, std::vector<int>({40, 80, 120, 160, 200, 240, 255}));
    EXPECT_TRUE(menu.isTracking());
    EXPECT_FALSE(menu.Timer2().isActive());
    EXPECT_TRUE(menu.Timer1().isActive());
    EXPECT_EQ(menu.Timer1().interval(), 100);
    EXPECT_EQ(menu.windowOpacity(), 1.0);
}

// Shown for real, the fade runs from its timer with the event loop between the steps, and
// each step's alpha goes out with a repaint of its own.
TEST(StartMenuTest, EachFadeStepIsPaintedOnItsOwn)
{
    class PaintedAlphas final : public QObject
    {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                // Opacity is scaled back to 0..255 and rounded. A repeated paint at the same alpha
                // is recorded once, so the list holds one entry per distinct step.
                const int alpha = qRound(static_cast<QWidget*>(watched)->windowOpacity() * 255);
                if (alphas.empty() || alphas.back() != alpha)
                    alphas.push_back(alpha);
            }
            // Returning false lets the paint go on to the menu.
            return false;
        }
        std::vector<int> alphas;
    } painted;
    FixedCursor cursor;
    frmMenu menu(nullptr, &cursor);
    menu.installEventFilter(&painted);
    menu.show();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isTracking(); }, 2000));
    EXPECT_GE(clock.elapsed(), 6 * 50); // seven ticks 50 ms apart, not one burst
    // The leading 0 is the paint at show, before the first tick.
    EXPECT_EQ(painted.alphas, std::vector<int>({0, 40, 80, 120, 160, 200, 240, 255}));
}

TEST(StartMenuTest, HoverHighlightsTheDrawnPartOfAChoice)
{
    FixedCursor cursor;
    frmMenu menu(nullptr, &cursor);
    menu.show();
    struct Case
    {
        const char* what;
        int under; // index of the choice under the cursor, -1 none
        bool white;
        int startHighlight;
        int expectedHighlight; // -1: all normal
    };
    // Coloured pixels highlight the choice under the cursor, and white pixels of the standard
    // choice clear all. White pixels of the close choice, or no widget at all, leave the starting
    // highlight unchanged.
    const Case cases[] = {
        {"coloured standard", 1, false, -1, 1},
        {"coloured inverter", 2, false, 1, 2},
        {"white of standard", 1, true, 2, -1},
        {"coloured close", 0, false, 1, 0},
        {"white of close keeps", 0, true, 2, 2},
        {"outside the menu", -1, false, 1, 1},
    };
    for (const Case& c : cases) {
        menu.HighlightChoice(static_cast<qint16>(c.startHighlight));
        cursor.under = c.under >= 0 ? menu.pictureChoices(c.under) : nullptr;
        // With no choice, (-500,-500) with no widget under it puts the cursor off the menu.
        cursor.position = c.under >= 0 ? pointOf(menu, c.under, c.white) : QPoint(-500, -500);
        menu.Timer1_Timer();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(menu.isHighlighted(i), i == c.expectedHighlight) << c.what << " choice " << i;
    }
    // Over our own window but not over a choice: all normal.
    menu.HighlightChoice(1);
    // The position stays at the last case's off-menu point; only the widget under the cursor
    // changes.
    cursor.under = &menu;
    menu.Timer1_Timer();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(menu.isHighlighted(i));
}

TEST(StartMenuTest, ClicksAndEscapeSetTheChoice)
{
    const struct {
        int click; // -1: Esc during the fade
        int choice;
    } cases[] = {{1, 1}, {2, 2}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // 9 is a value no case expects, so a choice left unset would show.
        setMenuChoice(9);
        frmMenu menu(nullptr);
        menu.show();
        if (c.click >= 0) {
            QTest::mouseClick(menu.pictureChoices(c.click), Qt::LeftButton, {}, QPoint(3, 3));
        } else {
            // Esc arrives before any fade tick has run, and it gives choice 0.
            QTest::keyClick(&menu, Qt::Key_Escape);
        }
        EXPECT_EQ(MenuChoice(), c.choice);
        EXPECT_FALSE(menu.isVisible());
        EXPECT_FALSE(menu.isTracking());
    }
}

// Centred on its owner, and kept on the owner's screen when the owner is small or near an edge.
TEST(StartMenuTest, OpensCentredOnItsOwnerWithinTheScreen)
{
    QWidget owner;
    const QRect area = owner.screen()->availableGeometry();
    const struct {
        QRect owner;
        bool centred;
    } cases[] = {{area, true}, {QRect(area.topLeft(), QSize(200, 150)), false}};
    for (const auto& c : cases) {
        owner.setGeometry(c.owner);
        owner.show();
        frmMenu menu(&owner);
        menu.show();
        EXPECT_TRUE(area.contains(menu.frameGeometry())) << c.owner.width();
        if (c.centred) {
            EXPECT_LE((menu.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
        }
        // done(0) closes this menu before the next case opens its own.
        menu.done(0);
    }
}

TEST(StartMenuTest, KeyboardReachesEveryChoice)
{
    const struct {
        std::vector<Qt::Key> keys;
        int choice;
    } cases[] = {
        {{Qt::Key_Return}, 1}, // the standard choice has the focus at first
        {{Qt::Key_Tab, Qt::Key_Enter}, 2},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, 0},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 1},
        {{Qt::Key_Left, Qt::Key_Return}, 0},
        {{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, 1},
        {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, 2},
    };
    // Focus starts on choice 1, and Tab, Right and Down cycle 1→2→0→1; Left and Up go the other
    // way, so Up, Up from 1 gives 0 and then 2.
    for (const auto& c : cases) {
        setMenuChoice(9);
        frmMenu menu(nullptr);
        menu.show();
        // The window is activated so that focusWidget resolves to a widget inside the menu.
        QApplication::setActiveWindow(&menu);
        for (Qt::Key key : c.keys)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &menu, key);
        EXPECT_EQ(MenuChoice(), c.choice) << c.keys.size() << " keys";
        EXPECT_FALSE(menu.isVisible());
    }
}

} // namespace
