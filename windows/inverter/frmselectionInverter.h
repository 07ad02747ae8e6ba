#pragma once

#include "windows/common/base/SelectionWindowBase.h"

// The selection window of inverter-driven compressors: the shared window with the inverter
// policy, its load from the stored sets "populate" and "Init", and the drive frequency.
class frmselectionInverter : public SelectionWindowBase
{
    Q_OBJECT

public:
    explicit frmselectionInverter(MainWindowServices& services, QWidget* parent = nullptr);

    // Holds the frequency the field shows within 20 to 70 Hz; never cancels.
    void txtFrequency_Validate(bool& Cancel);

protected:
    void loadWindow() override;
    // Holds the frequency within its bounds before the run reads it.
    void prepareCalculation() override;
    // The capacity step, the fixed motor data of the inverter compressors and the frequency.
    void fillMachineConditions(clsProjectConditions& conditions) override;
    // The drive frequency as the field shows it, a line of every report.
    void appendMachineReportLines(ReportLines& lines) override;

private:
    // The frequency the field holds, 0 when it holds none.
    double frequency() const;
};
