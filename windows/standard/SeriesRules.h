#pragma once

#include <QString>

#include <vector>

// Which option lists of the standard window make sense for a compressor series, and what
// each list returns to when it is disabled.
//
// The window passes the series key (lstSeries.Key, "VJ5"/"VJ6" for the VJ markets) and the
// refrigerant key; it gets the option flags (bit 0 cmbEco, 1 cmbStepCapacity, 2 cmbOilCooling,
// 3 cmbMotorVoltage, 4 cmbMotorSize, 5 cmbMotorRPM), each list's enabled state, and the
// disabled lists with their default keys in the order the window resets them.

struct OptionListReset {
    QString list;       // control name, e.g. "cmbMotorSize"
    QString defaultKey; // e.g. "-1"
};

struct OptionListState {
    QString list;
    bool enabled = false;
};

class SeriesRules {
public:
    // The option flags of a series for a refrigerant (keys compared trimmed, without regard to case).
    static int optionFlags(const QString& series, const QString& refrigerant);

    // The six option lists in flag-bit order with their enabled state for `flags`.
    static std::vector<OptionListState> enabledLists(int flags);

    // The lists that `flags` disables, with their default keys, in the order they are reset.
    static std::vector<OptionListReset> resets(int flags);
};
