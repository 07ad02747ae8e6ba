/*
 * Checks the parts a compressor is built from: how a motor's ID decides whether it is valid or
 * virtual, how an inverter's three coefficients per quantity become a frequency correction
 * computed in float, with overflow raised, how a K value reports being set, and which defaults
 * project conditions start with, including the narrowing of the drive frequency to float.
 */
#include "core/Numbers.h"
#include "model/clsInverter.h"
#include "model/clsKValues.h"
#include "model/clsMotor.h"
#include "model/clsProjectConditions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// An ID of -1 (the default) or -2 gives an invalid motor, 0 gives a valid virtual one and 7 a
// valid, non-virtual one. A default motor is not standard.
TEST(Motor, ValidAndVirtualFollowTheId)
{
    const struct {
        int id;
        bool valid;
        bool isVirtual;
    } cases[] = {{-1, false, false}, {0, true, true}, {7, true, false}, {-2, false, false}};
    EXPECT_EQ(clsMotor().ID(), -1);
    EXPECT_FALSE(clsMotor().isStandard());
    for (const auto& c : cases) {
        clsMotor motor;
        motor.setID(c.id);
        EXPECT_EQ(motor.isValid(), c.valid) << c.id;
        EXPECT_EQ(motor.isVirtual(), c.isVirtual) << c.id;
    }
}

TEST(Inverter, FrequencyCorrectionsWorkInSinglePrecision)
{
    // The expected values follow (C1·r² + C2·r + C3 + 1)·r, where r is the frequency over 50 taken
    // in float. At 50 Hz r is 1, at 0 Hz the product is 0, and at 60 Hz r is 1.2f. Widened to
    // double, 1.2f is 1.2000000476837158, which is the first row's value.
    const float r60 = 1.2f;
    const struct {
        double C1, C2, C3;
        float frequency;
        double expected;
    } cases[] = {
        {0, 0, 0, 60, 1.2000000476837158},
        {0, 0, 0.1, 60, 1.1 * r60},
        {0.2, -0.3, 0.05, 50, 0.2 - 0.3 + 0.05 + 1},
        {0.2, -0.3, 0.05, 60, (0.2 * double(r60) * double(r60) - 0.3 * double(r60) + 0.05 + 1) * double(r60)},
        {5, 6, 7, 0, 0},
        {0, 0, 0, 35, double(35.0f / 50.0f)},
    };
    for (const auto& c : cases) {
        clsInverter inverter;
        inverter.setQ0C1(c.C1);
        inverter.setQ0C2(c.C2);
        inverter.setQ0C3(c.C3);
        inverter.setPtaC1(c.C1);
        inverter.setPtaC2(c.C2);
        inverter.setPtaC3(c.C3);
        // Both corrections get the same coefficients, so each row checks capacity and power
        // against one value.
        EXPECT_EQ(inverter.getKQ0(c.frequency), c.expected) << c.frequency;
        EXPECT_EQ(inverter.getKPta(c.frequency), c.expected) << c.frequency;
    }
}

// At 50 Hz r is 1, so Q0C3 = 1 gives 0 + 0 + 1 + 1 = 2 and PtaC3 = -1 gives 0. Each correction
// reads only its own coefficients.
TEST(Inverter, CapacityAndPowerUseTheirOwnCoefficients)
{
    clsInverter inverter;
    inverter.setQ0C3(1);
    inverter.setPtaC3(-1);
    EXPECT_EQ(inverter.getKQ0(50), 2.0);
    EXPECT_EQ(inverter.getKPta(50), 0.0);
}

// At 100 Hz r is 2, so C1·r² with C1 at the largest double leaves the double range, and getKQ0
// throws NumberOverflow.
TEST(Inverter, OverflowIsRaised)
{
    clsInverter inverter;
    inverter.setQ0C1(std::numeric_limits<double>::max());
    EXPECT_THROW(inverter.getKQ0(100), NumberOverflow);
}

TEST(KValues, HasValueWhenNotZero)
{
    clsKValues k;
    EXPECT_FALSE(k.hasValue1());
    // A negative value counts as set.
    k.setValue1(-0.5);
    EXPECT_TRUE(k.hasValue1());
}

TEST(ProjectConditions, StartAtZeroAndKeepTheFrequencyInSinglePrecision)
{
    clsProjectConditions conditions;
    EXPECT_EQ(conditions.MotorSize(), 0);
    EXPECT_EQ(conditions.EcoCalculateMode(), 0);
    EXPECT_EQ(conditions.TEvaporatingDew(), 0.0);
    EXPECT_EQ(conditions.MotorHz(), 0);
    // The setter narrows to float: the stored value equals 52.3f and is no longer equal to the
    // double 52.3.
    conditions.setInverterFrequency(52.3);
    EXPECT_EQ(conditions.InverterFrequency(), 52.3f);
    EXPECT_NE(double(conditions.InverterFrequency()), 52.3);
}

} // namespace
