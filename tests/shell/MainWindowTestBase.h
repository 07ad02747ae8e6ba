/*
 * Test fixture for the main-window tests. SetUp requires a connected catalogue, fixes the version
 * at 1.0.12 and starts `main`; TearDown destroys it and delivers deferred deletions. Helpers find
 * a fake window by key, list tab captions and flush deletions after a Quit.
 */
#pragma once

#include "shell/MDIMain.h"
#include "tests/support/ShellCatalogue.h"
#include "tests/support/FakeSelectionWindow.h"
#include "tests/support/MessageRecorder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

#include <memory>

// A main window over the program's catalogue with both kinds of fake window registered;
// its start timer is stopped so that no start menu comes up by itself.
class MainWindowTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.connected());
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.12"));
        main = startMainWindow();
    }
    void TearDown() override
    {
        main.reset();
        // Delivers deletions scheduled during the test so those objects go before the fixture's
        // members.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<MDIMain> startMainWindow()
    {
        auto started = std::make_unique<MDIMain>();
        started->TimerMenu().stop();
        for (qint32 kind : {SelectionWindow::Standard, SelectionWindow::Inverter})
            started->factory().registerKind(kind, [this, kind](MainWindowServices& services) {
                return new FakeSelectionWindow(kind, services, log);
            });
        return started;
    }

    // Linear search by key, giving nullptr when no window has it. The cast relies on the factories
    // registered in these tests all making FakeSelectionWindow.
    FakeSelectionWindow* window(const QString& key) const
    {
        for (SelectionWindow* w : main->selectionWindows())
            if (w->Key() == key)
                return static_cast<FakeSelectionWindow*>(w);
        return nullptr;
    }
    QStringList tabCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < main->TabStrip()->count(); ++i)
            captions.append(main->TabStrip()->tabText(i));
        return captions;
    }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ShellCatalogue catalogue;
    MessageRecorder messages;
    QStringList log;
    std::unique_ptr<MDIMain> main;
};
