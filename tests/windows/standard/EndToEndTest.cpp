/*
 * Runs the program's whole path once: an MDIMain with the standard window registered, a
 * ScriptedDialogRunner answering the start menu, F5 from a field, then clicks and popups on the
 * detail tabs. The MessageRecorder proves that no message box appeared. The closing lines destroy
 * the main window, drop the window factory and flush deferred deletes, so nothing outlives the
 * test.
 */
#include "tests/shell/ScriptedDialogRunner.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ShellCatalogue.h"

#include "controls/AdvanceText.h"
#include "controls/ctlGraph.h"
#include "core/clsApplication.h"
#include "engine/clsSelections.h"
#include "forms/clsForms.h"
#include "shell/MDIMain.h"
#include "shell/frmMenu.h"
#include "windows/common/results/ResultsListRoles.h"
#include "windows/standard/StandardWindowRegistration.h"
#include "windows/standard/frmSelection.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The program's main window with the real registration; the start menu chooses the
// standard window; F5 runs the selection on the sample catalogue.
TEST(EndToEnd, StartMenuF5ResultsAndDetailTabs)
{
    ShellCatalogue catalogue;
    ASSERT_TRUE(catalogue.connected());
    MessageRecorder messages;
    auto main = std::make_unique<MDIMain>();
    main->TimerMenu().stop();
    registerStandardSelectionWindow(main->factory(), *main);
    main->resize(1400, 900);
    main->show();
    {
        // Every dialog shown while the runner lives gets this callback and result 0; only frmMenu
        // is acted on, by choosing entry 1, after which one selection window with R134A must
        // exist.
        ScriptedDialogRunner runner([](QDialog& dialog) {
            if (auto* menu = qobject_cast<frmMenu*>(&dialog))
                menu->pictureChoices_Click(1);
            return 0;
        });
        main->NewSelection();
    }
    ASSERT_EQ(main->selectionWindows().size(), 1);
    auto* window = qobject_cast<frmSelection*>(main->selectionWindows().front());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->field(QStringLiteral("lstRefrigerants"))->Key(), "R134A");
    QApplication::setActiveWindow(main.get());
    window->field(QStringLiteral("txtTED"))->SetFocus();
    // F5 goes to the focused field, as a user's key press would, and runs the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);

    ASSERT_NE(window->Selection, nullptr);
    ASSERT_GT(window->Selection->Count(), 0);
    QTreeWidget* list = window->lvCps();
    // The list holds more rows than results, because row 0 is the @R134A group row; row 1 is
    // therefore the first compressor.
    ASSERT_GT(list->topLevelItemCount(), window->Selection->Count());
    EXPECT_EQ(list->topLevelItem(0)->data(0, ResultsListRole::Key).toString(), "@R134A");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        EXPECT_FALSE(list->topLevelItem(i)->icon(0).isNull()) << i;
    EXPECT_GT(list->columnCount(), 5);
    EXPECT_TRUE(messages.requests.isEmpty());

    // The first compressor: its messages, polynomials and envelope.
    QTreeWidgetItem* first = list->topLevelItem(1);
    list->setCurrentItem(first);
    window->lvCps_ItemClick();
    const clsCompressor* compressor = window->Selection->Item(first->data(0, ResultsListRole::Key).toString());
    ASSERT_NE(compressor, nullptr);
    const auto* messageList = window->findChild<QTreeWidget*>(QStringLiteral("lvMessages"));
    // The messages pane shows errors alone when there are any, otherwise attention and information
    // together; for example, 0 errors, 2 attentions and 1 information give 3 rows.
    const int expectedMessages = compressor->Messages().Error().Count() > 0
        ? compressor->Messages().Error().Count()
        : compressor->Messages().Attention().Count() + compressor->Messages().Information().Count();
    EXPECT_EQ(messageList->topLevelItemCount(), expectedMessages);

    // Triggering the popup menu action must both check it and fill the polynomials pane.
    main->menuItem(QStringLiteral("mnu_cpspopup_polynomials"))->trigger();
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnu_cpspopup_polynomials"))->isChecked());
    const auto* polynomials = window->findChild<QTreeWidget*>(QStringLiteral("lvPolynomials"));
    ASSERT_EQ(polynomials->topLevelItemCount(), 2);
    EXPECT_EQ(polynomials->topLevelItem(0)->text(0), "Pta");
    EXPECT_NE(polynomials->topLevelItem(1)->text(1), "0");

    window->MnuPopUp(QStringLiteral("limits"));
    auto* graph = window->findChild<ctlGraph*>(QStringLiteral("limitgraph"));
    EXPECT_GT(graph->limits().Count(), 0);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(main->toolbarButton(QStringLiteral("export"))->isEnabled());

    // The main window is destroyed before the factory is cleared, and deferred deletes are sent so
    // windows freed with deleteLater go before the test ends.
    main.reset();
    clsForms::setWindowFactory(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
