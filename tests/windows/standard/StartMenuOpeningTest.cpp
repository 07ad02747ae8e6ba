/*
 * Tests of opening standard selection windows from the main window. Each ScriptedDialogRunner
 * answers dialogs with chooseStandard, which clicks picture choice 1 whenever the dialog is the
 * start menu. The fixture registers the standard window factory on the main window through
 * registerWindows. The tests then check window keys numbered from Selection1, the tab strip's
 * per-window data, the maximised and active subwindow, units that follow the active window, and
 * where focus lands after a click in a drop-down.
 */
#include "tests/shell/ScriptedDialogRunner.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ShellCatalogue.h"
#include "tests/support/StartMenuTest.h"

#include "forms/clsForms.h"
#include "shell/MDIMain.h"
#include "shell/frmMenu.h"
#include "windows/standard/StandardWindowRegistration.h"
#include "windows/standard/frmSelection.h"

#include "controls/AdvanceText.h"
#include "controls/ctlCombo.h"

#include <QAction>
#include <QCoreApplication>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QTest>
#include <QMdiSubWindow>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// Returns 0 for every dialog; only a frmMenu gets the click on choice 1 first.
ScriptedDialogRunner::Script chooseStandard()
{
    return [](QDialog& dialog) {
        if (auto* menu = qobject_cast<frmMenu*>(&dialog))
            menu->pictureChoices_Click(1);
        return 0;
    };
}

// Each tab's data holds the key of its window, so the list shows tab order by key.
QStringList tabKeys(const MDIMain& main)
{
    QStringList keys;
    for (int i = 0; i < main.TabStrip()->count(); ++i)
        keys.append(main.TabStrip()->tabData(i).toString());
    return keys;
}

class StartMenuOpeningTest : public StartMenuTest
{
protected:
    void registerWindows(MDIMain& mainWindow) override { registerStandardSelectionWindow(mainWindow.factory(), mainWindow); }
};

} // namespace

TEST_F(StartMenuOpeningTest, TheStandardChoiceOpensAMaximisedLoadedWindow)
{
    ScriptedDialogRunner runner(chooseStandard());
    main->NewSelection();
    ASSERT_EQ(main->selectionWindows().size(), 1);
    auto* window = qobject_cast<frmSelection*>(main->selectionWindows().front());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Key(), "Selection1");
    EXPECT_TRUE(window->isLoaded());
    EXPECT_EQ(tabKeys(*main), QStringList({"Selection1"}));
    QMdiSubWindow* sub = main->mdiArea()->subWindowList().front();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub);
    EXPECT_EQ(window->field(QStringLiteral("lstRefrigerants"))->Key(), "R134A");
    EXPECT_TRUE(main->toolbarButton(QStringLiteral("frameresize"))->isEnabled());
    EXPECT_TRUE(main->cmbmeasureunits()->Enabled());
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(StartMenuOpeningTest, ClosingAWindowRemovesOnlyItsTab)
{
    ScriptedDialogRunner runner(chooseStandard());
    for (int i = 0; i < 3; ++i)
        main->NewSelection();
    EXPECT_EQ(tabKeys(*main), QStringList({"Selection1", "Selection2", "Selection3"}));
    // Quit only schedules deletion. Flushing the DeferredDelete events lets the tab removal happen
    // before the checks.
    main->selectionWindows()[1]->Quit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tabKeys(*main), QStringList({"Selection1", "Selection3"}));
    EXPECT_EQ(main->selectionWindows().size(), 2);
}

TEST_F(StartMenuOpeningTest, TheModelsWindowListMakesLoadedStandardWindows)
{
    clsForms forms;
    // forms.add(0) must make a loaded standard window with the same key and description. The
    // unique_ptr owns the returned widget.
    std::unique_ptr<QWidget> window(forms.add(0));
    auto* standard = qobject_cast<frmSelection*>(window.get());
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->Key(), "Selection1");
    EXPECT_EQ(standard->Description(), "Selection1");
    EXPECT_TRUE(standard->isLoaded());
    EXPECT_EQ(forms.Item(QStringLiteral("Selection1")), window.get());
}

TEST_F(StartMenuOpeningTest, EachWindowShowsItsUnitsWhenItBecomesActive)
{
    ScriptedDialogRunner runner(chooseStandard());
    main->NewSelection();
    main->NewSelection();
    const QList<SelectionWindow*> windows = main->selectionWindows();
    const QList<QMdiSubWindow*> subs = main->mdiArea()->subWindowList();
    // Only the second window switches to units 1. Activating each subwindow must set the main
    // window's units field to that window's own value.
    windows[1]->MeasureUnits(1, true);
    main->mdiArea()->setActiveSubWindow(subs[0]);
    EXPECT_EQ(main->cmbmeasureunits()->Key(), "0");
    main->mdiArea()->setActiveSubWindow(subs[1]);
    EXPECT_EQ(main->cmbmeasureunits()->Key(), "1");
    EXPECT_EQ(main->TabStrip()->tabData(main->TabStrip()->currentIndex()).toString(), "Selection2");
    EXPECT_EQ(windows[0]->MeasureUnit(), 0);
}

TEST_F(StartMenuOpeningTest, AClickedChoiceReturnsTheFocusToItsField)
{
    ScriptedDialogRunner runner(chooseStandard());
    main->NewSelection();
    QApplication::setActiveWindow(main.get());
    auto* window = qobject_cast<frmSelection*>(main->selectionWindows().front());
    // Focus starts on another field, so the test can tell that the click gave focus back to the
    // refrigerant field.
    window->field(QStringLiteral("txtTCD"))->SetFocus();
    AdvanceText* refrigerants = window->field(QStringLiteral("lstRefrigerants"));
    QTest::mouseClick(refrigerants->buttonPart(), Qt::LeftButton);
    QListWidget* list = window->dropDown()->list();
    ASSERT_TRUE(list->isVisible());
    const QList<QListWidgetItem*> items = list->findItems(QStringLiteral("R407C"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // Clicks the centre of R407C's row in the list's viewport, as a user would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    EXPECT_EQ(refrigerants->Key(), "R407C");
    // Hiding the list must not hand the focus on to the next field.
    EXPECT_TRUE(refrigerants->isAncestorOf(QApplication::focusWidget()));
}
