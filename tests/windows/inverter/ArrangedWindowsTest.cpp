#include "tests/windows/inverter/KeyboardRunFixture.h"

#include "controls/Container.h"
#include "core/Numbers.h"
#include "tests/support/ConditionsPaneInView.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <functional>
#include <vector>

namespace {

// A way the user arranges the windows, through the main window's menu or toolbar.
struct Arrangement
{
    const char* name;
    std::function<void(MDIMain&)> apply;
};

// The selection windows as a user arranges them with the Window menu: one to four of them,
// standard (R407C, its mean temperatures beside the dew points, the help pane open) and inverter
// (with results), in every arrangement and one after the other.
class ArrangedWindowsTest : public KeyboardRunFixture
{
protected:
    SelectionWindowBase& openArranged(int index)
    {
        if (index % 2 == 0) {
            SelectionWindowBase& window = openSelectionWindow(SelectionWindow::Standard);
            choose(window, QStringLiteral("lstRefrigerants"), QStringLiteral("R407C"));
            clickInto(window, "txtTED"); // its help shows
            return window;
        }
        SelectionWindowBase& window = openSelectionWindow(SelectionWindow::Inverter);
        clickInto(window, "txtTED");
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        return window;
    }

    static QMdiSubWindow& frameOf(SelectionWindowBase& window)
    {
        return *qobject_cast<QMdiSubWindow*>(window.parentWidget());
    }

    static int titleBarHeight(QMdiSubWindow& frame)
    {
        QStyleOptionTitleBar title;
        title.initFrom(&frame);
        return frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, &frame);
    }

    static QPoint titleBarMiddle(QMdiSubWindow& frame) { return {frame.width() / 2, titleBarHeight(frame) / 2}; }

    // The pointer comes over a widget before it presses there, as a user's does: the window takes
    // a press for its title bar's (or a button's) once the pointer has come over it.
    static void hover(QWidget& widget, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    }

    // A double click on the middle of the window's title bar maximises it.
    static void doubleClickTitleBar(QMdiSubWindow& frame)
    {
        const QPoint middle = titleBarMiddle(frame);
        hover(frame, middle);
        QTest::mouseDClick(&frame, Qt::LeftButton, {}, middle);
        QCoreApplication::processEvents();
    }

    // A click on the window's frame: its title bar or one of its buttons.
    static void clickFrame(QMdiSubWindow& frame, QPoint at)
    {
        hover(frame, at);
        QTest::mouseClick(&frame, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    // The middle of a button of the window's title bar, laid out as the window lays it out.
    static QPoint titleBarButton(QMdiSubWindow& frame, QStyle::SubControl button)
    {
        QStyleOptionTitleBar title;
        title.initFrom(&frame);
        title.subControls = QStyle::SC_All;
        title.titleBarFlags = frame.windowFlags();
        title.titleBarState = frame.windowState();
        const int border = frame.style()->styleHint(QStyle::SH_TitleBar_NoBorder, &title, &frame) ? 0 : 4;
        title.rect = QRect(border, border, frame.width() - 2 * border, titleBarHeight(frame) - border);
        return frame.style()->subControlRect(QStyle::CC_TitleBar, &title, button, &frame).center();
    }

    // A menu of the menu bar opened by a click on its title, and an entry of it clicked once the
    // menu is open (with what its opening set off done), as a user's pointer gets there.
    void chooseByMouse(const char* menu, const char* item)
    {
        QMenuBar& bar = *main->menuBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(main->menuItem(QString::fromLatin1(menu))).center());
        QCoreApplication::processEvents();
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr) << menu;
        const QPoint entry = open->actionGeometry(main->menuItem(QString::fromLatin1(item))).center();
        hover(*open, entry);
        QTest::mouseClick(open, Qt::LeftButton, {}, entry);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << item;
    }

    // A menu of the menu bar opened with Alt and its letter, then the arrow keys down to an entry
    // and Enter.
    void chooseByKeyboard(Qt::Key letter, const char* item)
    {
        press(letter, Qt::AltModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr) << item;
        QAction* wanted = main->menuItem(QString::fromLatin1(item));
        for (int i = 0; i < open->actions().size() && open->activeAction() != wanted; ++i)
            press(Qt::Key_Down);
        ASSERT_EQ(open->activeAction(), wanted) << item;
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << item;
    }

    // The window's own menu opened by a click on the icon at the left of its title bar, and its
    // Move or Size entry clicked: the arrow keys work the window until Enter, Escape or a click.
    void startMoveOrSize(QMdiSubWindow& frame, const char* entry)
    {
        clickFrame(frame, titleBarButton(frame, QStyle::SC_TitleBarSysMenu));
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(open, frame.systemMenu()) << entry;
        const QString text = QCoreApplication::translate("QMdiSubWindow", entry);
        QAction* wanted = nullptr;
        for (QAction* action : open->actions())
            if (action->text() == text)
                wanted = action;
        ASSERT_NE(wanted, nullptr) << entry;
        const QPoint at = open->actionGeometry(wanted).center();
        hover(*open, at);
        QTest::mouseClick(open, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << entry;
    }

    // The restore button among the buttons a maximised window puts at the right of the menu bar.
    void clickRestoreButton()
    {
        QWidget* buttons = main->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(buttons, nullptr);
        QStyleOptionComplex options;
        options.initFrom(buttons);
        options.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        const QRect restore =
            buttons->style()->subControlRect(QStyle::CC_MdiControls, &options, QStyle::SC_MdiNormalButton, buttons);
        QTest::mouseClick(buttons, Qt::LeftButton, {}, restore.center());
        QCoreApplication::processEvents();
    }

    // Where the field's text is drawn, in the pane: a value right-aligned in its text box, a
    // list's entry from the left (a long one cut at the right, as in any narrow list).
    static QRect textRect(SelectionWindowBase& window, AdvanceText& field)
    {
        QLineEdit& box = *field.textBox();
        const int textWidth = std::min(QFontMetrics(box.font()).horizontalAdvance(box.text()), box.width() - 4);
        const int left = field.TextType() == 1 ? box.width() - textWidth - 4 : 2;
        return QRect(box.mapTo(window.Frame1(), QPoint(left, 0)), QSize(textWidth, box.height()));
    }

    // Where a user can drag a bar: from end to end in half pages; a hidden bar stays where it is.
    static std::vector<int> stops(const QScrollBar& bar)
    {
        if (!bar.isVisible())
            return {bar.value()};
        std::vector<int> values;
        for (int value = bar.minimum(); value < bar.maximum(); value += std::max(1, bar.pageStep() / 2))
            values.push_back(value);
        values.push_back(bar.maximum());
        return values;
    }

    // A value shows whole in its box; a value or a list's entry is in view with the pane
    // scrolled somewhere the bars go.
    static bool textReachable(SelectionWindowBase& window, AdvanceText& field)
    {
        QLineEdit& box = *field.textBox();
        if (field.TextType() == 1 && QFontMetrics(box.font()).horizontalAdvance(box.text()) + 4 > box.contentsRect().width())
            return false;
        QScrollBar& across = *window.frame1SideScrollbar();
        QScrollBar& down = *window.frame1Scrollbar();
        const int acrossBefore = across.value();
        const int downBefore = down.value();
        bool reachable = false;
        for (const int x : stops(across)) {
            across.setValue(x);
            for (const int y : stops(down)) {
                down.setValue(y);
                reachable = reachable || visiblePart(window).contains(textRect(window, field));
            }
        }
        across.setValue(acrossBefore);
        down.setValue(downBefore);
        return reachable;
    }

    void expectUsable(SelectionWindowBase& window, const std::string& context)
    {
        const QRect area = main->mdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(frameOf(window).geometry())) << context;
        // The conditions pane and a part of the results (or the help) beside it, in the window.
        const QRect inputs(window.Frame1()->mapTo(&window, QPoint()), window.Frame1()->size());
        EXPECT_TRUE(window.rect().contains(inputs)) << context;
        EXPECT_GE(inputs.width(), 100) << context;
        EXPECT_GE(window.width() - inputs.right(), 100) << context << ": no room for the results";
        for (AdvanceText* field : window.inputFields()) {
            if (field->isVisibleTo(&window)) {
                EXPECT_TRUE(textReachable(window, *field)) << context << ", " << field->Name().toStdString();
            }
        }
    }
};

} // namespace

TEST_F(ArrangedWindowsTest, EveryArrangementLeavesEachWindowItsConditionsAndAPartOfItsResults)
{
    const Arrangement arrangements[] = {
        {"cascade", [](MDIMain& main) { main.menuItem(QStringLiteral("mnu_Window_Cascade"))->trigger(); }},
        {"tile horizontal", [](MDIMain& main) { main.menuItem(QStringLiteral("mnu_Window_TileHorizontal"))->trigger(); }},
        {"arrange icons", [](MDIMain& main) { main.menuItem(QStringLiteral("mnu_Window_ArrangeIcons"))->trigger(); }},
        {"tile vertical", [](MDIMain& main) { main.menuItem(QStringLiteral("mnu_Window_TileVertical"))->trigger(); }},
        {"maximised", [](MDIMain& main) { main.mdiArea()->activeSubWindow()->showMaximized(); }},
        {"cascade after maximising", [](MDIMain& main) { main.toolbarButton(QStringLiteral("cascade"))->trigger(); }},
    };
    for (int count = 1; count <= 4; ++count) {
        std::vector<SelectionWindowBase*> windows;
        for (int i = 0; i < count; ++i)
            windows.push_back(&openArranged(i));
        for (const auto& arrangement : arrangements) {
            arrangement.apply(*main);
            QCoreApplication::processEvents();
            // Wherever the arrangement leaves the keyboard, a Space or Enter presses nothing.
            EXPECT_FALSE(qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
                << count << " windows, " << arrangement.name << ": the keyboard is on a button";
            for (size_t i = 0; i < windows.size(); ++i) {
                SelectionWindowBase& window = *windows[i];
                // Maximised, only the window in front is in view.
                if (frameOf(window).isMaximized() || !main->mdiArea()->activeSubWindow()->isMaximized()) {
                    expectUsable(window, std::to_string(count) + " windows, " + arrangement.name + ", window "
                                             + std::to_string(i + 1) + " " + window.Key().toStdString());
                }
            }
        }
        // A cascade shows every window's title bar and leaves each well over a third of the area.
        const QRect area = main->mdiArea()->viewport()->rect();
        for (SelectionWindowBase* window : windows) {
            const QRect frame = frameOf(*window).geometry();
            EXPECT_GT(3 * frame.width() * frame.height(), area.width() * area.height()) << count;
        }
        for (SelectionWindowBase* window : windows)
            closeWindow(*window);
    }
}

TEST_F(ArrangedWindowsTest, ACascadeInAShortMainWindowShowsEveryTitleBar)
{
    // Shorter and narrower than any window needs: each is made smaller, and its panes scroll.
    main->resize(420, 320);
    std::vector<SelectionWindowBase*> windows;
    for (int i = 0; i < 4; ++i)
        windows.push_back(&openArranged(i));
    main->menuItem(QStringLiteral("mnu_Window_Cascade"))->trigger();
    QCoreApplication::processEvents();
    QWidget& area = *main->mdiArea()->viewport();
    for (size_t i = 0; i < windows.size(); ++i) {
        const std::string context = "window " + std::to_string(i + 1);
        QMdiSubWindow& frame = frameOf(*windows[i]);
        const int step = titleBarHeight(frame) * static_cast<int>(i);
        EXPECT_EQ(frame.pos(), QPoint(step, step)) << context;
        // Nothing in front covers the middle of its title bar.
        EXPECT_EQ(area.childAt(frame.geometry().topLeft() + titleBarMiddle(frame)), &frame) << context;
        expectUsable(*windows[i], context);
    }
    // A click there brings the window at the back to the front.
    QMdiSubWindow& back = frameOf(*windows.front());
    QTest::mouseClick(&back, Qt::LeftButton, {}, titleBarMiddle(back));
    QCoreApplication::processEvents();
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), &back);
    for (SelectionWindowBase* window : windows)
        closeWindow(*window);
}

TEST_F(ArrangedWindowsTest, AWindowOfAnySizeKeepsEveryFieldWithinReach)
{
    for (int i = 0; i < 2; ++i) {
        SelectionWindowBase& window = openArranged(i);
        QMdiSubWindow& frame = frameOf(window);
        frame.showNormal();
        for (const int width : {320, 480, 640, 960}) {
            for (const int height : {260, 380, 470, 490, 520, 700}) {
                frame.resize(width, height);
                QCoreApplication::processEvents();
                expectUsable(window, window.Key().toStdString() + " at " + std::to_string(width) + "x" + std::to_string(height));
            }
        }
        closeWindow(window);
    }
}

TEST_F(ArrangedWindowsTest, TheKeyboardBringsEachFieldItReachesIntoView)
{
    for (int i = 0; i < 2; ++i) {
        SelectionWindowBase& window = openArranged(i);
        QMdiSubWindow& frame = frameOf(window);
        frame.showNormal();
        frame.resize(330, 300);
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.frame1SideScrollbar()->isVisible());
        ASSERT_TRUE(window.frame1Scrollbar()->isVisible());
        clickInto(window, "txtTED");
        int reached = 0;
        for (int presses = 0; presses < 20; ++presses) {
            press(Qt::Key_Tab);
            AdvanceText* field = nullptr;
            for (AdvanceText* input : window.inputFields())
                if (input->textBox() == QApplication::focusWidget())
                    field = input;
            if (!field)
                continue;
            ++reached;
            EXPECT_TRUE(visiblePart(window).contains(textRect(window, *field))) << window.Key().toStdString() << ", "
                                                                                 << field->Name().toStdString();
        }
        EXPECT_GT(reached, 2) << window.Key().toStdString();
        closeWindow(window);
    }
}

TEST_F(ArrangedWindowsTest, ArrangingMaximisingAndRestoringLeaveTheKeyboardInItsField)
{
    const Arrangement arrangements[] = {
        {"tile vertical", [](MDIMain& main) { main.menuItem(QStringLiteral("mnu_Window_TileVertical"))->trigger(); }},
        {"tile horizontal", [](MDIMain& main) { main.toolbarButton(QStringLiteral("tilehorizontal"))->trigger(); }},
        {"cascade", [](MDIMain& main) { main.menuItem(QStringLiteral("mnu_Window_Cascade"))->trigger(); }},
    };
    // A value field and a list field of each window: the field after it in the tab order is
    // where the keyboard went.
    const struct
    {
        qint32 kind;
        const char* field;
    } fields[] = {
        {SelectionWindow::Standard, "txtTED"},
        {SelectionWindow::Standard, "lstRefrigerants"},
        {SelectionWindow::Inverter, "txtSC"},
        {SelectionWindow::Inverter, "lstRefrigerants"},
    };
    for (const auto& field : fields) {
        SelectionWindowBase& window = openSelectionWindow(field.kind);
        QMdiSubWindow& frame = frameOf(window);
        clickInto(window, field.field);
        const std::string context = window.Key().toStdString() + ", " + field.field;
        ASSERT_TRUE(frame.isMaximized()) << context;
        ASSERT_EQ(QApplication::focusWidget(), textBox(window, field.field)) << context;
        for (const auto& arrangement : arrangements) {
            arrangement.apply(*main);
            QCoreApplication::processEvents();
            expectKeyboardOn(textBox(window, field.field), context + ", " + arrangement.name);
            doubleClickTitleBar(frame);
            ASSERT_TRUE(frame.isMaximized()) << context;
            expectKeyboardOn(textBox(window, field.field), context + ", maximised after " + arrangement.name);
        }
        clickRestoreButton();
        ASSERT_FALSE(frame.isMaximized()) << context;
        expectKeyboardOn(textBox(window, field.field), context + ", restored");
        closeWindow(window);
    }
}

// The moves of a user that do not leave the window: a click on its own frame, its maximise
// button, the Window menu by mouse and by keyboard, a menu opened with Alt and closed again, the
// pane's scroll bar, a move and a size by the keyboard from the window's own menu (with the menu
// bar taking the keyboard meanwhile). In either selection window the field keeps the keyboard
// with its caret where the user typed, hears of no focus change (no value committed, no text
// selected), and the next key goes on with the value.
// A switch to the other window in the middle of a move does leave the field: it hears that it is
// left and entered again, as after any switch, and its value is committed.
TEST_F(ArrangedWindowsTest, MovesInsideTheWindowLeaveTheCaretWhereTheUserTyped)
{
    const struct
    {
        const char* name;
        bool fromMaximised; // else from a window of its own size, its title bar and scroll bar shown
        std::function<void(QMdiSubWindow&)> apply;
        // The keyboard goes to another selection window and comes back: the field is left and
        // entered again, its value committed.
        bool leavesTheWindow = false;
    } moves[] = {
        {"a click on the title bar", false, [](QMdiSubWindow& frame) { clickFrame(frame, titleBarMiddle(frame)); }},
        {"a click on the maximise button", false,
         [](QMdiSubWindow& frame) {
             clickFrame(frame, titleBarButton(frame, QStyle::SC_TitleBarMaxButton));
             EXPECT_TRUE(frame.isMaximized());
         }},
        {"a double click on the title bar", false,
         [](QMdiSubWindow& frame) {
             doubleClickTitleBar(frame);
             EXPECT_TRUE(frame.isMaximized());
         }},
        {"a click on the pane's scroll bar", false,
         [](QMdiSubWindow& frame) {
             QScrollBar& bar = *qobject_cast<SelectionWindowBase*>(frame.widget())->frame1Scrollbar();
             ASSERT_TRUE(bar.isVisible());
             const int before = bar.value();
             QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - bar.width() / 2));
             EXPECT_GT(bar.value(), before);
         }},
        {"Window > Cascade by mouse", true, [this](QMdiSubWindow&) { chooseByMouse("mnuWindow", "mnu_Window_Cascade"); }},
        {"Window > Tile Vertical by mouse", false,
         [this](QMdiSubWindow&) { chooseByMouse("mnuWindow", "mnu_Window_TileVertical"); }},
        {"Window > Tile Horizontal by keyboard", true,
         [this](QMdiSubWindow&) { chooseByKeyboard(Qt::Key_W, "mnu_Window_TileHorizontal"); }},
        {"Move from the window's icon, Left, Enter", false,
         [this](QMdiSubWindow& frame) {
             const QPoint before = frame.pos();
             startMoveOrSize(frame, "&Move");
             press(Qt::Key_Left);
             press(Qt::Key_Return);
             EXPECT_EQ(frame.pos(), before - QPoint(frame.keyboardSingleStep(), 0));
         }},
        {"Size from the window's icon, Right, Enter", false,
         [this](QMdiSubWindow& frame) {
             const QSize before = frame.size();
             startMoveOrSize(frame, "&Size");
             press(Qt::Key_Right);
             press(Qt::Key_Return);
             EXPECT_EQ(frame.size(), before + QSize(frame.keyboardSingleStep(), 0));
         }},
        {"Move from the window's icon, Left, Alt, Escape, Enter", false,
         [this](QMdiSubWindow& frame) {
             startMoveOrSize(frame, "&Move");
             press(Qt::Key_Left);
             press(Qt::Key_Alt);
             EXPECT_EQ(QApplication::focusWidget(), main->menuBar());
             press(Qt::Key_Escape);
             EXPECT_EQ(QApplication::focusWidget(), &frame);
             press(Qt::Key_Return);
         }},
        {.name = "Move from the window's icon, Left, Ctrl+Tab to the other window, Ctrl+Tab back, Enter",
         .fromMaximised = false,
         .apply =
             [this](QMdiSubWindow& frame) {
                 startMoveOrSize(frame, "&Move");
                 press(Qt::Key_Left);
                 press(Qt::Key_Tab, Qt::ControlModifier);
                 EXPECT_NE(main->mdiArea()->activeSubWindow(), &frame);
                 // Back in the window, its frame still has the keyboard for the move.
                 press(Qt::Key_Tab, Qt::ControlModifier);
                 EXPECT_EQ(QApplication::focusWidget(), &frame);
                 press(Qt::Key_Return);
             },
         .leavesTheWindow = true},
        {"Alt+T, Escape, Escape", false,
         [this](QMdiSubWindow&) {
             press(Qt::Key_T, Qt::AltModifier);
             EXPECT_NE(QApplication::activePopupWidget(), nullptr);
             press(Qt::Key_Escape);
             press(Qt::Key_Escape);
             EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
         }},
    };
    const QString typed = numberToText(7.5);
    for (const Kind& kind : Kinds) {
        for (const auto& move : moves) {
            SelectionWindowBase* other = move.leavesTheWindow ? &openSelectionWindow(kind.kind) : nullptr;
            SelectionWindowBase& window = openSelectionWindow(kind.kind);
            const std::string context = window.Description().toStdString() + ", " + move.name;
            QMdiSubWindow& frame = frameOf(window);
            if (!move.fromMaximised) {
                frame.showNormal();
                frame.resize(420, 300);
            }
            QCoreApplication::processEvents();
            clickInto(window, "txtTED");
            QLineEdit& box = *textBox(window, "txtTED");
            ASSERT_EQ(QApplication::focusWidget(), &box) << context;
            press(Qt::Key_Home);
            press(Qt::Key_End, Qt::ShiftModifier);
            for (const QChar c : typed)
                QTest::keyClick(main->windowHandle(), c.toLatin1());
            ASSERT_EQ(box.text(), typed) << context;
            QSignalSpy entered(window.field("txtTED"), &AdvanceText::TextGotFocus);
            QSignalSpy left(window.field("txtTED"), &AdvanceText::TextLostFocus);

            move.apply(frame);
            QCoreApplication::processEvents();

            expectKeyboardOn(&box, context);
            EXPECT_EQ(left.count(), move.leavesTheWindow ? 1 : 0) << context;
            EXPECT_EQ(entered.count(), move.leavesTheWindow ? 1 : 0) << context;
            if (move.leavesTheWindow) {
                EXPECT_EQ(box.text(), formatNumber(7.5, QStringLiteral("#0.00"))) << context << ": the value was not committed";
            } else {
                EXPECT_EQ(box.text(), typed) << context << ": the value was committed";
                EXPECT_EQ(box.cursorPosition(), typed.size()) << context;
                EXPECT_FALSE(box.hasSelectedText()) << context;
                QTest::keyClick(main->windowHandle(), '9');
                EXPECT_EQ(box.text(), typed + '9') << context;
            }
            closeWindow(window);
            if (other)
                closeWindow(*other);
        }
    }
}

// Tiles too short for a pane: after each arrangement, maximise and restore, the field that has
// the keyboard, low in its pane, is in sight, so that the next keys go where the user sees them.
TEST_F(ArrangedWindowsTest, AnArrangementShowsTheFieldThatHasTheKeyboard)
{
    main->resize(900, 560);
    std::vector<SelectionWindowBase*> windows;
    for (int i = 0; i < 3; ++i)
        windows.push_back(&openSelectionWindow(SelectionWindow::Standard));
    SelectionWindowBase& front = *windows.back();
    AdvanceText* lowest = nullptr;
    for (AdvanceText* field : front.inputFields())
        if (field->isVisibleTo(&front) && (!lowest || field->Top() > lowest->Top()))
            lowest = field;
    ASSERT_NE(lowest, nullptr);
    QTest::mouseClick(lowest->textBox(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), lowest->textBox());
    const Arrangement arrangements[] = {
        {"tile horizontal", [](MDIMain& main) { main.toolbarButton(QStringLiteral("tilehorizontal"))->trigger(); }},
        {"maximise",
         [&front](MDIMain&) {
             doubleClickTitleBar(frameOf(front));
             EXPECT_TRUE(frameOf(front).isMaximized());
         }},
        {"tile horizontal from maximised", [](MDIMain& main) { main.menuItem(QStringLiteral("mnu_Window_TileHorizontal"))->trigger(); }},
        {"cascade", [](MDIMain& main) { main.menuItem(QStringLiteral("mnu_Window_Cascade"))->trigger(); }},
        {"tile vertical", [](MDIMain& main) { main.menuItem(QStringLiteral("mnu_Window_TileVertical"))->trigger(); }},
    };
    for (const auto& arrangement : arrangements) {
        arrangement.apply(*main);
        QCoreApplication::processEvents();
        expectKeyboardOn(lowest->textBox(), arrangement.name);
        EXPECT_TRUE(visiblePart(front).contains(textRect(front, *lowest))) << arrangement.name << ", " << lowest->Name().toStdString();
    }
    for (SelectionWindowBase* window : windows)
        closeWindow(*window);
}
