#pragma once

#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SelectionWindowDriving.h"
#include "tests/support/ShellCatalogue.h"
#include "windows/inverter/frmselectionInverter.h"

#include <gtest/gtest.h>

#include <memory>

// A loaded inverter window over the program's sample catalogue (or a fixture) and a recording
// main window.
class InverterWindowTest : public ::testing::Test, protected SelectionWindowDriving
{
protected:
    // The program's catalogue, or the fixture of that name.
    explicit InverterWindowTest(const QString& fixture = QString()) : catalogue(fixture) {}

    void SetUp() override
    {
        ASSERT_TRUE(catalogue.connected());
        oApplication().populateDictionary(QStringLiteral("en-EN"));
    }

    std::unique_ptr<frmselectionInverter> open(const QString& measureUnitsKey = QStringLiteral("0"))
    {
        services.measureUnits = measureUnitsKey;
        auto window = std::make_unique<frmselectionInverter>(services);
        window->resize(1200, 800);
        window->show();
        window->setKey(QStringLiteral("Selection1"));
        return window;
    }

    ShellCatalogue catalogue;
    MessageRecorder messages;
    FakeMainWindowServices services;
};
