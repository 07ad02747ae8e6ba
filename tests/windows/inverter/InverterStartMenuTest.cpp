#include "tests/shell/ScriptedDialogRunner.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ShellCatalogue.h"

#include "controls/AdvanceText.h"
#include "model/clsForms.h"
#include "shell/MDIMain.h"
#include "shell/frmMenu.h"
#include "windows/inverter/InverterWindowRegistration.h"
#include "windows/inverter/frmselectionInverter.h"
#include "windows/standard/StandardWindowRegistration.h"
#include "windows/standard/frmSelection.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// The program's main window with both window kinds registered; the start menu answers the
// choices given, one per opening.
class InverterStartMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.connected());
        main = std::make_unique<MDIMain>();
        main->TimerMenu().stop();
        registerStandardSelectionWindow(main->factory(), *main);
        registerInverterSelectionWindow(main->factory());
        main->resize(1400, 900);
        main->show();
    }
    void TearDown() override
    {
        main.reset();
        clsForms::setWindowFactory(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openFromTheStartMenu(int choice)
    {
        ScriptedDialogRunner runner([choice](QDialog& dialog) {
            if (auto* menu = qobject_cast<frmMenu*>(&dialog))
                menu->pictureChoices_Click(choice);
            return 0;
        });
        main->NewSelection();
    }

    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < main->TabStrip()->count(); ++i)
            texts.append(main->TabStrip()->tabData(i).toString() + QLatin1Char('=') + main->TabStrip()->tabText(i));
        return texts;
    }

    ShellCatalogue catalogue;
    MessageRecorder messages;
    std::unique_ptr<MDIMain> main;
};

} // namespace

TEST_F(InverterStartMenuTest, TheInverterChoiceOpensAMaximisedInverterWindowBesideAStandardOne)
{
    openFromTheStartMenu(1);
    openFromTheStartMenu(2);
    const QList<SelectionWindow*> windows = main->selectionWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_NE(qobject_cast<frmSelection*>(windows[0]), nullptr);
    auto* inverter = qobject_cast<frmselectionInverter*>(windows[1]);
    ASSERT_NE(inverter, nullptr);
    EXPECT_EQ(inverter->Key(), "Selection2");
    EXPECT_EQ(inverter->Description(), "inverter2");
    EXPECT_EQ(inverter->kind(), SelectionWindow::Inverter);
    EXPECT_TRUE(inverter->isLoaded());
    EXPECT_EQ(tabTexts().size(), 2);
    EXPECT_EQ(tabTexts().at(1), "Selection2=inverter2");
    QMdiSubWindow* sub = main->mdiArea()->subWindowList().at(1);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub);
    EXPECT_EQ(inverter->field(QStringLiteral("lstSeries"))->Key(), "PQM-GB");
    EXPECT_TRUE(main->toolbarButton(QStringLiteral("frameresize"))->isEnabled());
    EXPECT_TRUE(messages.requests.isEmpty());

    inverter->Quit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tabTexts().size(), 1);
    EXPECT_EQ(main->selectionWindows().size(), 1);
}

TEST_F(InverterStartMenuTest, AnEnglishStandardWindowLeftForAnSIInverterWindowLeavesTheFieldOnEnglish)
{
    openFromTheStartMenu(2);
    openFromTheStartMenu(1);
    const QList<SelectionWindow*> windows = main->selectionWindows();
    const QList<QMdiSubWindow*> subs = main->mdiArea()->subWindowList();
    windows[1]->MeasureUnits(1, true);
    main->mdiArea()->setActiveSubWindow(subs[0]);
    main->mdiArea()->setActiveSubWindow(subs[1]);
    EXPECT_EQ(main->cmbmeasureunits()->Key(), "1");
    main->mdiArea()->setActiveSubWindow(subs[0]);
    EXPECT_EQ(main->cmbmeasureunits()->Key(), "1");
    EXPECT_EQ(windows[0]->MeasureUnit(), 0);
    EXPECT_EQ(main->TabStrip()->tabData(main->TabStrip()->currentIndex()).toString(), "Selection1");
}
