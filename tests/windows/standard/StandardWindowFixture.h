#pragma once

#include "controls/AdvanceText.h"
#include "controls/ctlCombo.h"
#include "core/KeyTextList.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "tests/support/SelectionWindowTest.h"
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
class StandardWindowTest : public SelectionWindowTest<CountingSelectionWindow>
{
};

// A standard window that calculates, with a progress window of its own.
using CalculatingWindowTest = WithProgressWindow<StandardWindowTest>;
