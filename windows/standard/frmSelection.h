#pragma once

#include "windows/common/base/SelectionWindowBase.h"

// The standard selection window: the shared window with the standard policy, its own
// load, and the series rules that enable the option lists.
class frmSelection : public SelectionWindowBase
{
    Q_OBJECT

public:
    explicit frmSelection(MainWindowServices& services, QWidget* parent = nullptr);

    // Enables exactly the option lists whose bits are set in the flags.
    void EnableOptionLists(int flags);

protected:
    void loadWindow() override;
    void ApplySeriesRules() override;
    // Capacity step, motor size, supply voltage and frequency, motor speed.
    void fillMachineConditions(clsProjectConditions& conditions) override;
};
