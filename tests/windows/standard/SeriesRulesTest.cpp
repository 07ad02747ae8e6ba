/*
 * Checks how a compressor series and a refrigerant map to a bit set of enabled option lists, and
 * which lists a given bit set resets. A table calls optionFlags for each series with R134A and
 * with R404A. It then turns resets(flags) into "list=default" words, so one string comparison
 * checks both the lists and their order. The other tests show that series and refrigerant keys
 * ignore surrounding spaces and case, and that enabledLists reports six lists in a fixed order.
 */
#include "windows/standard/SeriesRules.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

struct SeriesCase {
    const char* series;
    bool r134a;
    int flags;
    const char* resets; // disabled lists in reset order
};

// Joins the resets with single spaces in the order resets returns them, so a wrong order fails the
// comparison just as a wrong list would.
QString joinedResets(int flags)
{
    QStringList names;
    for (const OptionListReset& reset : SeriesRules::resets(flags))
        names << reset.list + QLatin1Char('=') + reset.defaultKey;
    return names.join(QLatin1Char(' '));
}

} // namespace

TEST(SeriesRules, EverySeriesWithAndWithoutR134A)
{
    const QString all = QStringLiteral(
        "cmbMotorSize=-1 cmbMotorVoltage=400_50 cmbStepCapacity=100 cmbEco=0 cmbOilCooling=1 cmbMotorRPM=1450");
    // Bit i of the flags enables the i-th list in enabledLists order (Eco, StepCapacity,
    // OilCooling, MotorVoltage, MotorSize, MotorRPM), and each expected string holds every list
    // whose bit is clear. For example, 29 is 11101 in binary, which leaves StepCapacity and
    // MotorRPM to reset. Where R134A changes the result, it adds 16, the MotorSize bit: 15 becomes
    // 31, 13 becomes 29 and 8 becomes 24. A null string stands for flags 0, which resets all six
    // lists.
    const SeriesCase cases[] = {
        {"DNR-H", false, 32, "cmbMotorSize=-1 cmbMotorVoltage=400_50 cmbStepCapacity=100 cmbEco=0 cmbOilCooling=1"},
        {"DNR-H", true, 32, "cmbMotorSize=-1 cmbMotorVoltage=400_50 cmbStepCapacity=100 cmbEco=0 cmbOilCooling=1"},
        {"PQM-B(J)", false, 15, "cmbMotorSize=-1 cmbMotorRPM=1450"},
        {"PQM-B(J)", true, 15, "cmbMotorSize=-1 cmbMotorRPM=1450"},
        {"PQM-B", false, 15, "cmbMotorSize=-1 cmbMotorRPM=1450"},
        {"PQM-B", true, 31, "cmbMotorRPM=1450"},
        {"PQM-B(K)", true, 15, "cmbMotorSize=-1 cmbMotorRPM=1450"},
        {"PQM-B(Y)", true, 15, "cmbMotorSize=-1 cmbMotorRPM=1450"},
        {"PQM-Z", true, 13, "cmbMotorSize=-1 cmbStepCapacity=100 cmbMotorRPM=1450"},
        {"KVT-A", false, 13, "cmbMotorSize=-1 cmbStepCapacity=100 cmbMotorRPM=1450"},
        {"KVT-A", true, 29, "cmbStepCapacity=100 cmbMotorRPM=1450"},
        {"KVT-A(Y)", true, 13, "cmbMotorSize=-1 cmbStepCapacity=100 cmbMotorRPM=1450"},
        {"KVT-Z", true, 13, "cmbMotorSize=-1 cmbStepCapacity=100 cmbMotorRPM=1450"},
        {"VJ5", false, 13, "cmbMotorSize=-1 cmbStepCapacity=100 cmbMotorRPM=1450"},
        {"VJ6", true, 13, "cmbMotorSize=-1 cmbStepCapacity=100 cmbMotorRPM=1450"},
        {"KVT-N", false, 8, "cmbMotorSize=-1 cmbStepCapacity=100 cmbEco=0 cmbOilCooling=1 cmbMotorRPM=1450"},
        {"KVT-N", true, 24, "cmbStepCapacity=100 cmbEco=0 cmbOilCooling=1 cmbMotorRPM=1450"},
        {"QX", true, 8, "cmbMotorSize=-1 cmbStepCapacity=100 cmbEco=0 cmbOilCooling=1 cmbMotorRPM=1450"},
        {"KVT-H", false, 8, "cmbMotorSize=-1 cmbStepCapacity=100 cmbEco=0 cmbOilCooling=1 cmbMotorRPM=1450"},
        {"KVT-H", true, 24, "cmbStepCapacity=100 cmbEco=0 cmbOilCooling=1 cmbMotorRPM=1450"},
        {"VJ", true, 0, nullptr},
        {"", true, 0, nullptr},
        {"UNKNOWN", false, 0, nullptr},
    };
    for (const SeriesCase& c : cases) {
        const QString refrigerant = c.r134a ? QStringLiteral("R134A") : QStringLiteral("R404A");
        const int flags = SeriesRules::optionFlags(QLatin1String(c.series), refrigerant);
        EXPECT_EQ(flags, c.flags) << c.series << " " << c.r134a;
        EXPECT_EQ(joinedResets(flags), c.resets ? QLatin1String(c.resets) : all) << c.series << " " << c.r134a;
    }
}

TEST(SeriesRules, KeysCompareTrimmedWithoutRegardToCase)
{
    // Spaces and lower case in both keys still match KVT-A with R134A, which gives 29.
    EXPECT_EQ(SeriesRules::optionFlags(QStringLiteral("  kvt-a "), QStringLiteral("r134a")), 29);
    EXPECT_EQ(SeriesRules::optionFlags(QStringLiteral("vj5"), QStringLiteral("R404A")), 13);
}

TEST(SeriesRules, EnabledListsFollowTheBitsInOrder)
{
    // 29 is 11101 in binary: bits 0, 2, 3 and 4 are set and bits 1 and 5 are clear, which matches
    // the enabled column below position by position.
    const std::vector<OptionListState> lists = SeriesRules::enabledLists(29);
    const char* names[] = {"cmbEco", "cmbStepCapacity", "cmbOilCooling", "cmbMotorVoltage", "cmbMotorSize",
                           "cmbMotorRPM"};
    const bool enabled[] = {true, false, true, true, true, false};
    ASSERT_EQ(lists.size(), 6u);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i].list, QLatin1String(names[i]));
        EXPECT_EQ(lists[i].enabled, enabled[i]) << names[i];
    }
}
