/*
 * Drives the main window's commands through the MainWindowTestBase fixture and checks where they
 * land. Each selection window's calls show up in log as lines of the form "Name Call", and
 * messages collects the boxes the shell asks for. Menu items, toolbar actions, arrangements, row
 * steps and the progress window are triggered directly in code, not clicked with the mouse, and
 * settle() runs after steps that close windows. Windows opened with OpenSelectionWindow are named
 * Selection1, Selection2 and so on in opening order, and the expected log lines depend on that
 * order.
 */
#include "tests/shell/MainWindowTestBase.h"

#include "shell/frmpG.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "controls/ctlBtn.h"

namespace {

using CommandsTest = MainWindowTestBase;

TEST_F(CommandsTest, MenuItemsCallTheActiveWindow)
{
    // Pairs each menu item's object name with the call it should log, written without the window
    // name in front.
    const struct {
        const char* item;
        const char* call;
    } table[] = {
        {"mnu_file_printpreview", "PrintReport(true)"},
        {"mnu_file_print", "PrintReport(false)"},
        {"mnu_tools_export_cps", "ExportCPS"},
        {"mnu_tools_export_polynomials", "ExportPolynomials"},
        {"mnu_tools_copytoclipboard", "MnuPopUp(copytoclipboard)"},
        {"mnu_cpspopup_messages", "MnuPopUp(messages)"},
        {"mnu_cpspopup_tecnic", "MnuPopUp(tecnic)"},
        {"mnu_cpspopup_polynomials", "MnuPopUp(polynomials)"},
        {"mnu_cpspopup_dimension", "MnuPopUp(dimension)"},
        {"mnu_cpspopup_limits", "MnuPopUp(limits)"},
        {"mnu_cpspopup_copyclipboard", "MnuPopUp(copytoclipboard)"},
        {"mnu_cpspopup_printpreview", "MnuPopUp(printpreview)"},
        {"mnu_cpspopup_print", "MnuPopUp(print)"},
        {"mnu_file_close", "Quit"},
    };
    for (const auto& row : table) // no window: nothing, no crash
        main->menuItem(row.item)->trigger();
    EXPECT_TRUE(log.isEmpty()) << log.join(';').toStdString();

    for (const auto& row : table) {
        // The Quit row closes the window, so a new one is opened whenever none is left, and every
        // row finds a window to act on.
        if (main->selectionWindows().isEmpty())
            main->OpenSelectionWindow(SelectionWindow::Standard);
        log.clear();
        main->menuItem(row.item)->setEnabled(true); // the windows enable what they can do
        main->menuItem(row.item)->trigger();
        ASSERT_FALSE(log.isEmpty()) << row.item;
        // section(' ', 1) drops the window name, so "Selection1 PrintReport(true)" compares as
        // "PrintReport(true)".
        EXPECT_EQ(log.first().section(' ', 1), row.call) << row.item;
        // Runs between rows so that a window closed by Quit is really gone before the next row
        // checks for an empty window list.
        settle();
    }
}

TEST_F(CommandsTest, AFaultUnderACommandIsToldOnceAndTheWindowStays)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    messages.requests.clear();
    // From here on, every call into the window fails, so each of the three commands below should
    // end in exactly one message box.
    window("Selection1")->failing = true;
    for (const char* item : {"mnu_tools_export_cps", "mnu_file_printpreview"}) {
        main->menuItem(item)->setEnabled(true);
        main->menuItem(item)->trigger();
    }
    main->setMeasureUnitsKey("1");
    // Three requests means one each for the export, the print preview and the unit switch, with no
    // repeats and none missing.
    ASSERT_EQ(messages.requests.size(), 3);
    EXPECT_EQ(messages.requests[0].text, "the library failed");
    EXPECT_EQ(messages.requests[0].icon, MessageIcon::Critical);
    // The window keeps its system, and the list shows it.
    EXPECT_EQ(main->measureUnitsKey(), "0");
    ASSERT_EQ(main->selectionWindows().size(), 1);
}

// Closing all windows logs Quit once for each window, in opening order, whatever its kind. With no
// windows left, the close command and the cascade button are both disabled.
TEST_F(CommandsTest, CloseAllQuitsWindowsOfBothKindsThenDisablesTheCommands)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    log.clear();
    main->menuItem("mnu_file_closeall")->trigger();
    settle();
    EXPECT_EQ(log.filter("Quit"), QStringList({"Selection1 Quit", "Selection2 Quit"}));
    EXPECT_TRUE(main->selectionWindows().isEmpty());
    EXPECT_FALSE(main->menuItem("mnu_file_close")->isEnabled());
    EXPECT_FALSE(main->toolbarButton("cascade")->isEnabled());
}

// Selection2 is made the active MDI window while the tab strip shows tab 0. The log should show
// Selection1 getting every call, so the tab's window is switched to before the command runs.
TEST_F(CommandsTest, ToolbarKeysSwitchToTheTabsWindowFirst)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    // As windows with results enable them.
    for (const char* key : {"print", "printpreview", "copytoclipboard"})
        main->enableToolbarButton(key, true);
    const struct {
        const char* key;
        const char* call;
    } table[] = {{"print", "PrintReport(false)"}, {"printpreview", "PrintReport(true)"},
                 {"copytoclipboard", "MnuPopUp(copytoclipboard)"}, {"exportcpslist", "ExportCPS"},
                 {"exportcpspolynomials", "ExportPolynomials"}};
    for (const auto& row : table) {
        // A selection window's parent widget is its QMdiSubWindow frame, which is what
        // setActiveSubWindow takes.
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window("Selection2")->parentWidget()));
        main->TabStrip()->setCurrentIndex(0);
        log.clear();
        QAction* action = main->toolbarButton(row.key);
        // The two export keys may not be toolbar buttons, so they are looked up as child actions
        // by object name instead.
        if (!action)
            action = main->findChild<QAction*>(row.key);
        ASSERT_NE(action, nullptr) << row.key;
        action->trigger();
        EXPECT_EQ(log, QStringList({QString("Selection1 ") + row.call})) << row.key;
    }
    log.clear();
    // The export button itself calls nothing: it only opens its menu, as its MenuButtonPopup mode
    // shows.
    main->toolbarButton("export")->trigger();
    EXPECT_TRUE(log.isEmpty());
    auto* exportButton = main->findChild<QToolButton*>("exportButton");
    ASSERT_NE(exportButton, nullptr);
    EXPECT_EQ(exportButton->popupMode(), QToolButton::MenuButtonPopup);
}

// Setting the value in code only changes the state. Only a trigger calls CloseFrame, with the
// state after the toggle: starting from true, the first trigger logs false and the second logs
// true.
TEST_F(CommandsTest, FrameResizeActsOnTheUsersClickOnly)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    log.clear();
    main->setFrameResizeValue(true);
    EXPECT_TRUE(main->frameResizeValue());
    EXPECT_TRUE(log.isEmpty());
    main->toolbarButton("frameresize")->setEnabled(true);
    main->toolbarButton("frameresize")->trigger(); // the click releases it
    EXPECT_EQ(log, QStringList({"Selection1 CloseFrame(false)"}));
    main->toolbarButton("frameresize")->trigger();
    EXPECT_EQ(log.last(), "Selection1 CloseFrame(true)");
}

// The check mark set through checkMenuItem must survive a trigger in both directions, so the click
// does not flip it.
TEST_F(CommandsTest, PopUpClickKeepsItsMark)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    QAction* limits = main->menuItem("mnu_cpspopup_limits");
    main->checkMenuItem("mnu_cpspopup_limits", true);
    limits->trigger();
    EXPECT_TRUE(limits->isChecked());
    main->checkMenuItem("mnu_cpspopup_limits", false);
    limits->trigger();
    EXPECT_FALSE(limits->isChecked());
    EXPECT_EQ(main->cpsPopupMenu()->objectName(), "mnu_cpspopup");
}

// Arrange(1) gives each window the full width, one third of the height apart: with a viewport 600
// high, the windows start at y 0, 200 and 400. Arrange(2) does the same with columns, and
// Arrange(0) cascades them.
TEST_F(CommandsTest, ArrangementsTileCascadeAndWindowList)
{
    main->resize(900, 700);
    main->show();
    for (int i = 0; i < 3; ++i)
        main->OpenSelectionWindow(SelectionWindow::Standard);
    const QList<QMdiSubWindow*> subs = main->mdiArea()->subWindowList();
    // Starting with one window maximised checks that arranging the windows takes them out of that
    // state.
    subs[0]->showMaximized();
    const QRect area = main->mdiArea()->viewport()->rect();

    main->Arrange(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(subs[i]->isMaximized());
        EXPECT_EQ(subs[i]->width(), area.width());
        EXPECT_EQ(subs[i]->y(), area.height() * i / 3);
    }
    main->Arrange(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(subs[i]->height(), area.height());
        EXPECT_EQ(subs[i]->x(), area.width() * i / 3);
    }
    main->Arrange(0);
    // Back to front, each a step further on; the window in front (the maximised one) stays in front.
    const QList<QMdiSubWindow*> stacked = main->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_EQ(stacked.back(), subs[0]);
    for (int i = 1; i < 3; ++i) {
        EXPECT_LT(stacked[i - 1]->x(), stacked[i]->x());
        EXPECT_LT(stacked[i - 1]->y(), stacked[i]->y());
    }

    main->mdiArea()->setActiveSubWindow(subs[1]);
    // Emitting aboutToShow rebuilds the window list without opening the menu. The list is numbered
    // with & accelerators, and the active window is the one checked.
    emit main->mnuWindow()->aboutToShow();
    QStringList listed;
    QAction* checked = nullptr;
    for (QAction* a : main->mnuWindow()->actions())
        if (a->text().startsWith('&') && a->text().contains("Selection")) {
            listed.append(a->text());
            if (a->isChecked())
                checked = a;
        }
    EXPECT_EQ(listed, QStringList({"&1 Selection1", "&2 Selection2", "&3 Selection3"}));
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->text(), "&2 Selection2");
    main->hide();
}

// Row 0, "@R134A", is a group row that stepping passes over. Of the two steps down from row 1,
// only the first moves, which is why PopulateFrame4 is logged twice in all.
TEST_F(CommandsTest, RowStepMovesOverEveryRowAndRestoresMultiSelect)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    QTreeWidget* list = window("Selection1")->lvCps();
    for (const char* text : {"@R134A", "A1", "A2"})
        list->addTopLevelItem(new QTreeWidgetItem({QString::fromLatin1(text)}));
    log.clear();
    // With no current row, and on the first row going up, nothing is called. The list keeps
    // extended selection all through, even though a step leaves a single row selected.
    main->RowStep(-1); // nothing selected
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);

    list->setCurrentItem(list->topLevelItem(0));
    main->RowStep(-1); // Up on the first row
    EXPECT_TRUE(log.isEmpty());
    main->RowStep(1); // crosses the group row
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>({list->topLevelItem(1)}));
    main->RowStep(1);
    main->RowStep(1); // Down on the last row
    EXPECT_EQ(list->currentItem(), list->topLevelItem(2));
    EXPECT_EQ(log, QStringList({"Selection1 PopulateFrame4", "Selection1 PopulateFrame4"}));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// While it is loaded, the progress window shows a wait cursor and a 125-alpha overlay fixed at the
// main window's size at load time. It also blocks closing and shortcuts, and it cycles its dots
// through four states.
TEST_F(CommandsTest, ProgressWindowLoadsBlocksAndUnloads)
{
    frmpG& progress = main->progressWindow();
    main->resize(800, 600);
    main->show();
    main->OpenSelectionWindow(SelectionWindow::Standard);
    setAbortSelection(true);
    progress.Load();
    // Loading a second time is expected to behave like a single load, and loading clears any abort
    // left from before.
    progress.Load(); // loaded while loaded
    EXPECT_FALSE(AbortSelection());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(progress.btnAbort()->Caption(), "Abort");
    ASSERT_NE(progress.overlay(), nullptr);
    EXPECT_EQ(progress.overlay()->geometry(), main->rect());
    EXPECT_EQ(progress.overlay()->alpha(), 125);
    const QRect laid = progress.overlay()->geometry();
    main->resize(900, 650);
    // The overlay keeps the geometry it got at load time, so resizing the main window leaves it
    // where it was.
    EXPECT_EQ(progress.overlay()->geometry(), laid);

    QStringList dots;
    for (int tick = 0; tick < 5; ++tick) {
        progress.Timer1_Timer();
        dots.append(progress.LabelDots()->text());
    }
    // Five ticks give "", ".", "..", "..." and then "" again: a cycle of four states.
    EXPECT_EQ(dots, QStringList({"", ".", "..", "...", ""}));

    // Neither the main window nor a selection window's frame may close during a run, and Ctrl+P
    // reaches no window.
    EXPECT_FALSE(main->close());
    EXPECT_FALSE(window("Selection1")->parentWidget()->close());
    log.clear();
    QTest::keyClick(main->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(log.isEmpty());
    {
        // A modal dialog opened during the run (a message box) takes the keyboard.
        QDialog box(main.get());
        box.setModal(true);
        auto* answer = new QLineEdit(&box);
        box.show();
        answer->setFocus();
        for (const char key : {'o', 'k'})
            QTest::keyClick(box.windowHandle(), key);
        EXPECT_EQ(answer->text(), "ok");
        QTest::keyClick(main->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(log.isEmpty());
    }

    // The window manager's close (Alt+F4) aborts the run and leaves the window up.
    EXPECT_FALSE(progress.close());
    EXPECT_TRUE(progress.isVisible());
    // Refusing the close disables Abort and sets AbortSelection, just as pressing Abort would.
    EXPECT_FALSE(progress.btnAbort()->Enabled());
    EXPECT_TRUE(AbortSelection());
    progress.Unload();
    // A second unload, and an Abort click after unloading, must both do nothing. Unloading removes
    // the overlay and the cursor, and leaves no progress window loaded.
    progress.Unload(); // twice
    progress.btnAbort_Click(); // after unload: harmless
    EXPECT_EQ(progress.overlay(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(frmpG::isAnyLoaded());
    setAbortSelection(false);

    // The state left by the aborted run is not carried over: Abort is enabled again and the dots
    // label shows its design text "...".
    progress.Load(); // a new load starts from the design
    EXPECT_TRUE(progress.btnAbort()->Enabled());
    EXPECT_EQ(progress.LabelDots()->text(), "...");
    progress.Unload();
    main->hide();
}

} // namespace
