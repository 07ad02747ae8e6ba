#pragma once

#include "forms/clsForms.h"
#include "shell/MDIMain.h"
#include "shell/frmMenu.h"
#include "tests/shell/ScriptedDialogRunner.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ShellCatalogue.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// The program's main window over the program's sample catalogue, shown, with the window kinds
// a test registers and its start timer stopped, so that each opening is the test's.
class StartMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.connected());
        main = std::make_unique<MDIMain>();
        main->TimerMenu().stop();
        registerWindows(*main);
        main->resize(1400, 900);
        main->show();
    }
    void TearDown() override
    {
        main.reset();
        clsForms::setWindowFactory(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    virtual void registerWindows(MDIMain& mainWindow) = 0;

    // The start menu answered with a choice (1 standard, 2 inverter).
    void openFromTheStartMenu(int choice)
    {
        ScriptedDialogRunner runner([choice](QDialog& dialog) {
            if (auto* menu = qobject_cast<frmMenu*>(&dialog))
                menu->pictureChoices_Click(choice);
            return 0;
        });
        main->NewSelection();
    }

    ShellCatalogue catalogue;
    MessageRecorder messages;
    std::unique_ptr<MDIMain> main;
};
