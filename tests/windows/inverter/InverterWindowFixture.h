#pragma once

#include "tests/support/SelectionWindowTest.h"
#include "windows/inverter/frmselectionInverter.h"

// A loaded inverter window over the program's sample catalogue (or a fixture) and a recording
// main window.
class InverterWindowTest : public SelectionWindowTest<frmselectionInverter>
{
protected:
    explicit InverterWindowTest(const QString& fixture = QString()) : SelectionWindowTest(fixture) {}
};
