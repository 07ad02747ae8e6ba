/*
 * Tests the two functions of ProgramActivation. holderOf sorts the active window id into the
 * program's main window, another window of the program, nobody (0), or another program.
 * reactivatesAfterRun decides, from whether the program was active before a run and who holds
 * activation now, whether the program takes activation back.
 */
#include "shell/ProgramActivation.h"

#include <gtest/gtest.h>

namespace {

using ProgramActivation::holderOf;
using ProgramActivation::reactivatesAfterRun;

constexpr WId MainWindow = 0x400007;
constexpr WId ProgressWindow = 0x40001a;
// The program's own windows. Any id outside this list counts as another program.
const QList<WId> Program{MainWindow, ProgressWindow};

TEST(ProgramActivationTest, TheActiveWindowIsTheWindowAnotherOfTheProgramsNobodyOrAnotherProgram)
{
    EXPECT_EQ(holderOf(MainWindow, MainWindow, Program), ActivationHolder::Window);
    EXPECT_EQ(holderOf(ProgressWindow, MainWindow, Program), ActivationHolder::OwnWindow);
    EXPECT_EQ(holderOf(0, MainWindow, Program), ActivationHolder::Nobody);
    EXPECT_EQ(holderOf(0x1200005, MainWindow, Program), ActivationHolder::AnotherProgram);
}

TEST(ProgramActivationTest, ARunTakesTheActivationBackOnlyFromTheProgramItselfOrFromNobody)
{
    // Activation is taken back only when the program was active before the run and the holder is
    // now its own other window or nobody.
    const struct
    {
        bool wasActive;
        ActivationHolder holder;
        bool reactivates;
    } cases[] = {
        {true, ActivationHolder::Window, false}, // nothing to take back
        {true, ActivationHolder::OwnWindow, true},
        {true, ActivationHolder::Nobody, true},
        {true, ActivationHolder::AnotherProgram, false}, // the user went to another program meanwhile
        {false, ActivationHolder::OwnWindow, false},
        {false, ActivationHolder::Nobody, false},
        {false, ActivationHolder::AnotherProgram, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reactivatesAfterRun(c.wasActive, c.holder), c.reactivates)
            << "was active " << c.wasActive << ", holder " << static_cast<int>(c.holder);
}

} // namespace
