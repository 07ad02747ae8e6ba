#pragma once

#include "controls/AdvanceText.h"
#include "controls/ctlCombo.h"
#include "core/KeyTextList.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SelectionWindowDriving.h"
#include "tests/support/ShellCatalogue.h"
#include "shell/frmpG.h"
#include "windows/standard/frmSelection.h"

#include <gtest/gtest.h>

#include <memory>

// A standard window that counts its calculations instead of running them.
class CountingSelectionWindow final : public frmSelection
{
public:
    using frmSelection::frmSelection;
    void lnkCalculate_Click() override { ++calculations; }
    int calculations = 0;
};

// A loaded standard window over the program's sample catalogue and a recording main window.
class StandardWindowTest : public ::testing::Test, protected SelectionWindowDriving
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.connected());
        oApplication().populateDictionary(QStringLiteral("en-EN"));
    }

    template <typename Window = CountingSelectionWindow>
    std::unique_ptr<Window> open(const QString& measureUnitsKey = QStringLiteral("0"))
    {
        services.measureUnits = measureUnitsKey;
        auto window = std::make_unique<Window>(services);
        window->resize(1200, 800);
        window->show();
        window->setKey(QStringLiteral("Selection1"));
        return window;
    }

    ShellCatalogue catalogue;
    MessageRecorder messages;
    FakeMainWindowServices services;
};

// A standard window that calculates, with a progress window of its own.
class CalculatingWindowTest : public StandardWindowTest
{
protected:
    void SetUp() override
    {
        StandardWindowTest::SetUp();
        services.progress = &progress;
    }

    QWidget mainWindow;
    frmpG progress{mainWindow};
};
