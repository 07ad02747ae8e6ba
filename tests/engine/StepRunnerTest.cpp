/*
 * Checks the pieces the calculation steps rely on: checked arithmetic that throws
 * `CalculationFault` instead of returning a non-finite number, `StepRunner` that turns a thrown
 * fault into at most one error according to a `FaultRegime`, and `ResultValues` that stores and
 * reads variables with the same checks.
 */
#include "engine/CalculationFault.h"
#include "engine/CheckedArithmetic.h"
#include "engine/ResultValues.h"
#include "engine/StepRunner.h"
#include "model/clsMessages.h"
#include "model/clsVariables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CheckedArithmetic, DivisionByZeroAndOverflowFail)
{
    EXPECT_DOUBLE_EQ(checked::divide(1, 4), 0.25);
    EXPECT_THROW(checked::divide(1, 0), CalculationFault);
    EXPECT_THROW(checked::divide(0, 0), CalculationFault);
    // 1e300 / 1e-300 overflows to infinity and throws; -0.0 is finite and compares equal to 0.0.
    EXPECT_THROW(checked::divide(1e300, 1e-300), CalculationFault);
    EXPECT_THROW(checked::finite(std::numeric_limits<double>::quiet_NaN()), CalculationFault);
    EXPECT_THROW(checked::finite(-std::numeric_limits<double>::infinity()), CalculationFault);
    EXPECT_EQ(checked::finite(-0.0), 0.0);
}

TEST(StepRunner, ReportAndGoOnAddsOneErrorNamingStepAndCause)
{
    clsMessages errors;
    StepRunner steps(errors);
    // The default regime returns false on a fault and true otherwise, adding "step: cause" as the
    // detail.
    EXPECT_FALSE(steps.run("M010", [] { checked::divide(1, 0); }));
    EXPECT_TRUE(steps.run("V010", [] {}));
    ASSERT_EQ(errors.Count(), 1);
    const clsMessage& message = errors.Item(1);
    EXPECT_EQ(message.Name(), "Error...");
    EXPECT_EQ(message.Detail(), "M010: division by zero");
}

TEST(StepRunner, SkipSilentlyAddsNothing)
{
    clsMessages errors;
    StepRunner steps(errors);
    // Any exception is swallowed here, including one that is not a `CalculationFault`.
    EXPECT_FALSE(steps.run(FaultRegime::SkipSilently, "CAECO", [] { throw std::runtime_error("no motor"); }));
    EXPECT_EQ(errors.Count(), 0);
}

TEST(StepRunner, EndProcedureReachesTheEnclosingStepWithBothNames)
{
    clsMessages errors;
    StepRunner steps(errors);
    int after = 0;
    // `EndProcedure` passes the fault outward, so `++after` is skipped and the outer step reports
    // once with both names joined.
    steps.run("economizer", [&] {
        steps.run(FaultRegime::EndProcedure, "Mev", [] { checked::divide(3, 0); });
        ++after;
    });
    EXPECT_EQ(after, 0);
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.Item(1).Detail(), "economizer: Mev: division by zero");
}

TEST(ResultValues, MissingTextAndInfiniteValuesFail)
{
    clsVariables variables;
    ResultValues values(variables);
    values.add("Q0", 12.5, "Potenza Frigo", "Kw/h");
    // Text such as "-" is stored but reads as no number. Lookup ignores case, a rejected `add`
    // stores nothing, and `set` keeps the description but throws for an unknown name.
    values.addValue("Tsca", QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(values.number("q0"), 12.5);
    EXPECT_THROW(values.number("Pta"), CalculationFault);
    EXPECT_THROW(values.number("Tsca"), CalculationFault);
    EXPECT_THROW(values.add("M010", std::numeric_limits<double>::infinity()), CalculationFault);
    EXPECT_FALSE(values.exists("M010"));

    values.set("Q0", 13.0);
    EXPECT_EQ(variables.Item("Q0")->Description(), "Potenza Frigo");
    EXPECT_THROW(values.set("nothing", 1.0), CalculationFault);
}

} // namespace
