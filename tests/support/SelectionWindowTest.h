#pragma once

#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "shell/frmpG.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SelectionWindowDriving.h"
#include "tests/support/ShellCatalogue.h"

#include <gtest/gtest.h>

#include <memory>

// A loaded selection window of one kind over the program's sample catalogue (or the fixture
// of that name), with English texts and a recording main window.
template <class Window>
class SelectionWindowTest : public ::testing::Test, protected SelectionWindowDriving
{
protected:
    explicit SelectionWindowTest(const QString& fixture = QString()) : catalogue(fixture) {}

    void SetUp() override
    {
        ASSERT_TRUE(catalogue.connected());
        oApplication().populateDictionary(QStringLiteral("en-EN"));
    }

    // The fixture's kind, or another class of the same kind (one that calculates, say).
    template <typename Opened = Window>
    std::unique_ptr<Opened> open(const QString& measureUnitsKey = QStringLiteral("0"))
    {
        services.measureUnits = measureUnitsKey;
        auto window = std::make_unique<Opened>(services);
        window->resize(1200, 800);
        window->show();
        window->setKey(QStringLiteral("Selection1"));
        return window;
    }

    ShellCatalogue catalogue;
    MessageRecorder messages;
    FakeMainWindowServices services;
};

// A window fixture whose main window has a progress window, for windows that calculate.
template <class Fixture>
class WithProgressWindow : public Fixture
{
protected:
    using Fixture::Fixture;

    void SetUp() override
    {
        Fixture::SetUp();
        this->services.progress = &progress;
    }

    QWidget mainWindow;
    frmpG progress{mainWindow};
};
