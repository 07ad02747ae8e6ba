/*
 * Maps a series and refrigerant to a bit set of option lists using fixed tables. Enabled states
 * and resets are then derived from the same bits. Both enabledLists and resets walk optionLists,
 * and resets also follows resetOrder. A list is only reset if its bit appears in resetOrder.
 */
#include "windows/standard/SeriesRules.h"

#include <array>

namespace {

struct OptionList {
    const char* name;
    int bit;
    const char* defaultKey;
};

// In flag-bit order.
constexpr std::array<OptionList, 6> optionLists{{
    {"cmbEco", 1, "0"},
    {"cmbStepCapacity", 2, "100"},
    {"cmbOilCooling", 4, "1"},
    {"cmbMotorVoltage", 8, "400_50"},
    {"cmbMotorSize", 16, "-1"},
    {"cmbMotorRPM", 32, "1450"},
}};

// The order in which disabled lists go back to their defaults (each raises its key change).
constexpr std::array<int, 6> resetOrder{16, 8, 2, 1, 4, 32};

struct SeriesFlags {
    const char* series;
    int flags;
};

constexpr std::array<SeriesFlags, 14> seriesFlags{{
    {"DNR-H", 32},
    {"PQM-B(J)", 15},
    {"PQM-B", 15},
    {"PQM-B(K)", 15},
    {"PQM-B(Y)", 15},
    {"PQM-Z", 13},
    {"KVT-A", 13},
    {"KVT-A(Y)", 13},
    {"KVT-Z", 13},
    {"VJ5", 13},
    {"VJ6", 13},
    {"KVT-N", 8},
    {"QX", 8},
    {"KVT-H", 8},
}};

// Series that offer a choice of motor size with R134A.
constexpr std::array<const char*, 4> motorSizeWithR134A{"KVT-A", "KVT-H", "PQM-B", "KVT-N"};

} // namespace

int SeriesRules::optionFlags(const QString& series, const QString& refrigerant)
{
    const QString key = series.trimmed().toUpper();
    int flags = 0;
    // The last matching row wins. An unknown series gives 0, which disables all six lists and
    // resets them all. For example, " kvt-a" becomes "KVT-A" with flags 13: eco, oil cooling and
    // voltage.
    for (const SeriesFlags& row : seriesFlags)
        if (key == QLatin1String(row.series))
            flags = row.flags;
    // With R134A, KVT-A gains bit 16, so 13 becomes 29 and enables the motor-size list.
    if (refrigerant.toUpper() == QLatin1String("R134A"))
        for (const char* motorSeries : motorSizeWithR134A)
            if (key == QLatin1String(motorSeries))
                flags |= 16;
    return flags;
}

std::vector<OptionListState> SeriesRules::enabledLists(int flags)
{
    std::vector<OptionListState> lists;
    for (const OptionList& list : optionLists)
        lists.push_back({QLatin1String(list.name), (flags & list.bit) != 0});
    return lists;
}

std::vector<OptionListReset> SeriesRules::resets(int flags)
{
    std::vector<OptionListReset> lists;
    // With flags 13, the missing bits in reset order are 16, 2 and 32. They give cmbMotorSize
    // "-1", cmbStepCapacity "100", then cmbMotorRPM "1450".
    for (int bit : resetOrder)
        if ((flags & bit) == 0)
            for (const OptionList& list : optionLists)
                if (list.bit == bit)
                    lists.push_back({QLatin1String(list.name), QLatin1String(list.defaultKey)});
    return lists;
}
