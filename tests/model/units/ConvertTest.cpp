/*
 * Tests clsConvert, which converts property values between the library's units and the unit names
 * of one of five numbered systems. The known values show the library side as kelvin, kPa and
 * per-mole quantities, with the molar mass scaling every mass-based one. Initialize writes a
 * system's unit names, ConvertUnitsApp converts into them and ConvertUnitsRefprop converts back,
 * while ConvertValue does fixed display conversions that need no setup. Names can also be set one
 * at a time; the tests pin how names are parsed and what empty, unknown or gauge names, sentinel
 * values, bad codes and arithmetic faults give. A MessageRecorder catches any boxes.
 */
#include "model/clsConvert.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Default molar mass in g/mol: 10 mol/L × 102.03 g/mol gives 1020.3 g/L, which is 1020.3 kg/m^3,
// as checked below.
constexpr double r134aMolarMass = 102.03;

// Returns a converter already initialised for one system, so each test starts from the names
// Initialize writes.
clsConvert converterFor(std::int32_t system, double wm = r134aMolarMass)
{
    clsConvert convert;
    convert.Initialize(system, wm);
    return convert;
}

void expectNear(double actual, double expected, const char* what)
{
    // The tolerance is 1e-12 of the expected value plus an absolute 1e-12, so an expected 0 still
    // gets a margin.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12 + 1e-12) << what;
}

TEST(Convert, NewConverterHasNoNamesSystemZeroAndNoMolarMass)
{
    // A converter that has not been initialised reports system 0 with empty names and a molar mass
    // of 0.
    const clsConvert convert;
    EXPECT_EQ(convert.UnitsMeasure(), 0);
    EXPECT_EQ(convert.wm(), 0);
    EXPECT_TRUE(convert.Tunits().isEmpty());
    EXPECT_TRUE(convert.Stunits().isEmpty());
}

TEST(Convert, InitializeWritesEachSystemsNames)
{
    const struct {
        std::int32_t system;
        QStringList names; // T P D V H S W Vis Tcx St
    } systems[] = {
        {0, {"C", "bar", "kg/m^3", "m^3/kg", "kJ/kg", "kJ/kg-K", "m/s", "uPa-s", "W/m-K", "mN/m"}},
        {1, {"F", "psia", "lb/ft^3", "ft^3/lb", "Btu/lb", "Btu/lb-R", "ft/s", "lb/ft-s", "Btu/h-ft-F", "lbf/ft"}},
        {2, {"K", "kPa", "kg/m^3", "m^3/kg", "kJ/kg", "kJ/kg-K", "m/s", "uPa-s", "W/m-K", "mN/m"}},
        {3, {"K", "MPa", "g/cm^3", "cm^3/g", "J/g", "J/g-K", "cm/s", "uPa-s", "mW/m-K", "dyn/cm"}},
        {4, {"K", "psia", "g/cm^3", "cm^3/g", "J/g", "J/g-K", "m/s", "uPa-s", "mW/m-K", "mN/m"}},
    };
    for (const auto& s : systems) {
        const clsConvert c = converterFor(s.system);
        const QStringList names{c.Tunits(), c.Punits(), c.Dunits(), c.Vunits(), c.Hunits(),
                                c.Sunits(), c.Wunits(), c.Visunits(), c.Tcxunits(), c.Stunits()};
        EXPECT_EQ(names, s.names) << "system " << s.system;
        // The system number is reported back as it was passed in.
        EXPECT_EQ(c.UnitsMeasure(), s.system);
    }
}

TEST(Convert, InitializeKeepsWhatItIsNotGiven)
{
    // A molar mass of 50 lets the next call show that Initialize without arguments keeps it.
    clsConvert convert = converterFor(1, 50);
    convert.Initialize(); // -1 and no molar mass: names, system and wm stay
    EXPECT_EQ(convert.Tunits(), "F");
    EXPECT_EQ(convert.UnitsMeasure(), 1);
    EXPECT_EQ(convert.wm(), 50);

    convert.Initialize(7); // recorded, but no such system: names stay
    EXPECT_EQ(convert.UnitsMeasure(), 7);
    EXPECT_EQ(convert.Punits(), "psia");

    convert.setUnitsMeasure(0); // the number only
    EXPECT_EQ(convert.Punits(), "psia");
}

// Each code of each system: the library value converted for the application, and back.
TEST(Convert, RoundTripsPerSystemAndCode)
{
    // One library value per property code, indexed by code; each must come back within a relative
    // 1e-12 after a round trip.
    const double libraryValues[PropertyCode::Count] = {293.15, 500, 10, 20000, 90, 150, 200, 0.08, 0.1, 0.01};
    for (std::int32_t system = 0; system <= 4; ++system) {
        clsConvert convert = converterFor(system);
        for (std::int32_t code = 0; code < PropertyCode::Count; ++code) {
            const double app = convert.ConvertUnitsApp(libraryValues[code], code);
            EXPECT_NEAR(convert.ConvertUnitsRefprop(app, code), libraryValues[code], std::fabs(libraryValues[code]) * 1e-12)
                << "system " << system << " code " << code;
        }
    }
}

TEST(Convert, KnownValues)
{
    clsConvert si = converterFor(0);
    clsConvert english = converterFor(1);
    clsConvert mpa = converterFor(3);
    expectNear(si.ConvertUnitsRefprop(20, PropertyCode::Temperature), 293.15, "20 C");
    expectNear(si.ConvertUnitsApp(293.15, PropertyCode::Temperature), 20, "293.15 K");
    // 1 kPa is 0.001 MPa, and dividing by 0.006894757293168363 MPa per psi gives about 0.145038
    // psia.
    expectNear(english.ConvertUnitsApp(1, PropertyCode::Pressure), 0.001 / 0.006894757293168363, "1 kPa in psia");
    EXPECT_NEAR(english.ConvertUnitsApp(1, PropertyCode::Pressure), 0.145038, 1e-6);
    expectNear(english.ConvertUnitsApp(273.15, PropertyCode::Temperature), 32, "0 C in F");
    expectNear(si.ConvertUnitsApp(100, PropertyCode::Pressure), 1, "100 kPa in bar");
    expectNear(si.ConvertUnitsApp(10, PropertyCode::Density), 1020.3, "10 mol/L in kg/m^3");
    expectNear(si.ConvertUnitsApp(0.1, PropertyCode::SpecificVolume), (1 / r134aMolarMass) / 10, "0.1 L/mol in m^3/kg");
    // 20406 J/mol ÷ 102.03 g/mol = 200 J/g, which is 200 kJ/kg.
    expectNear(si.ConvertUnitsApp(20406, PropertyCode::Enthalpy), 200, "J/mol in kJ/kg");
    expectNear(si.ConvertUnitsApp(102.03, PropertyCode::Entropy), 1, "J/mol-K in kJ/kg-K");
    expectNear(si.ConvertUnitsApp(0.012, PropertyCode::SurfaceTension), 12, "N/m in mN/m");
    expectNear(mpa.ConvertUnitsApp(0.08, PropertyCode::ThermalConductivity), 80, "W/m-K in mW/m-K");
    expectNear(mpa.ConvertUnitsApp(3, PropertyCode::SpeedOfSound), 300, "m/s in cm/s");
    // The test scales 2.324444444444445 by the molar mass so that the per-mole enthalpy comes out
    // as exactly 1 Btu/lb.
    expectNear(english.ConvertUnitsApp(2.324444444444445 * r134aMolarMass, PropertyCode::Enthalpy), 1, "Btu/lb");
}

TEST(Convert, UnitNamesAreTrimmedAndIgnoreCase)
{
    clsConvert convert = converterFor(0);
    // Names are trimmed and compared without regard to case, so each spelling means kPa and 250
    // stays 250.
    for (const char* name : {"kPa", "  kPa ", "KPA", "kpa"}) {
        convert.setPunits(name);
        expectNear(convert.ConvertUnitsApp(250, PropertyCode::Pressure), 250, name);
    }
    convert.setVisunits("mPa-s"); // millipascal seconds of viscosity, not megapascal
    // 1000 uPa-s is 1 mPa-s.
    expectNear(convert.ConvertUnitsApp(1000, PropertyCode::Viscosity), 1, "uPa-s in mPa-s");
}

TEST(Convert, GaugeAndVacuumPressures)
{
    clsConvert convert = converterFor(2); // kPa on both sides
    convert.setPunits("kPa GAGE");
    // With GAGE, the 101.325 kPa atmosphere is added on the way to the library and subtracted on
    // the way out.
    expectNear(convert.ConvertUnitsRefprop(0, PropertyCode::Pressure), 101.325, "0 kPa gauge");
    expectNear(convert.ConvertUnitsApp(101.325, PropertyCode::Pressure), 0, "atmosphere as gauge");
    // VACM counts below the atmosphere: 101.325 kPa absolute is 0, and 1.325 kPa absolute is 100
    // kPa, which is 1 bar of vacuum.
    convert.setPunits("bar VACM");
    EXPECT_NEAR(convert.ConvertUnitsApp(101.325, PropertyCode::Pressure), 0, 1e-15);
    expectNear(convert.ConvertUnitsApp(1.325, PropertyCode::Pressure), 1, "1 bar of vacuum");
    convert.setPunits("psig");
    expectNear(convert.ConvertUnitsApp(101.325, PropertyCode::Pressure), 0, "atmosphere in psig");
    // 10 psig is 68.94757... kPa above the 101.325 kPa atmosphere.
    expectNear(convert.ConvertUnitsRefprop(10, PropertyCode::Pressure), 101.325 + 68.94757293168363, "10 psig");

    convert.setPunits("GAGE"); // no unit before the suffix
    EXPECT_THROW(convert.ConvertUnitsApp(1, PropertyCode::Pressure), clsConvert::Fault);
}

TEST(Convert, SentinelValuesShowUndefined)
{
    clsConvert convert = converterFor(0);
    // The cases set the undefined values at whole numbers from -9999999 to -9999900. Those come
    // back unchanged with one critical "Undefined" box that has no title. A fraction, or a value
    // one step outside the range, is converted without a box.
    const struct {
        double value;
        std::int32_t code;
        bool undefined;
    } cases[] = {
        {-9999990, 0, true},  {-9999999, 3, true},     {-9999900, 10, true}, {-9999990.5, 0, false},
        {-9999899, 1, false}, {-10000000, 1, false},
    };
    for (const auto& c : cases) {
        MessageRecorder recorder;
        const double result = convert.ConvertUnitsApp(c.value, c.code);
        if (c.undefined) {
            EXPECT_EQ(result, c.value);
            ASSERT_EQ(recorder.requests.size(), 1);
            EXPECT_EQ(recorder.requests[0].text, "Undefined");
            EXPECT_EQ(recorder.requests[0].icon, MessageIcon::Critical);
            EXPECT_TRUE(recorder.requests[0].title.isEmpty());
        } else {
            EXPECT_TRUE(recorder.requests.isEmpty()) << c.value;
            EXPECT_NE(result, c.value);
        }
    }
    MessageRecorder recorder; // no sentinel test on the way in
    // On the way in, -9999990 bar is simply multiplied by 100 to give kPa.
    expectNear(convert.ConvertUnitsRefprop(-9999990, PropertyCode::Pressure), -999999000, "bar to kPa");
    EXPECT_TRUE(recorder.requests.isEmpty());
}

TEST(Convert, BadCodesShowTheirBoxAndGiveZero)
{
    clsConvert convert = converterFor(0);
    // For codes -1, 10 and 99, both directions return 0. The outward call shows "Set type Unit
    // Value" and the inward call shows the critical "Set Unit type".
    for (std::int32_t code : {-1, 10, 99}) {
        MessageRecorder recorder;
        EXPECT_EQ(convert.ConvertUnitsApp(5, code), 0);
        EXPECT_EQ(convert.ConvertUnitsRefprop(5, code), 0);
        ASSERT_EQ(recorder.requests.size(), 2);
        EXPECT_EQ(recorder.requests[0].text, "Set type Unit Value");
        EXPECT_EQ(recorder.requests[1].text, "Set Unit type");
        EXPECT_EQ(recorder.requests[1].icon, MessageIcon::Critical);
    }
}

TEST(Convert, UninitialisedConverterWorksInSystemZero)
{
    clsConvert convert;
    // The first conversion on a converter that was never initialised sets it up in system 0, so
    // Tunits reads "C" afterwards.
    expectNear(convert.ConvertUnitsRefprop(20, PropertyCode::Temperature), 293.15, "first use initialises");
    EXPECT_EQ(convert.Tunits(), "C");
}

TEST(Convert, EmptyNamesAfterAnInitializeWithoutArguments)
{
    clsConvert convert;
    convert.Initialize();
    EXPECT_EQ(convert.ConvertUnitsApp(293.15, PropertyCode::Temperature), 293.15); // empty target
    // An empty source name is the property's base unit (MPa for pressure).
    expectNear(convert.ConvertUnitsRefprop(1, PropertyCode::Pressure), 1000, "MPa base");
    expectNear(convert.ConvertUnitsRefprop(1, PropertyCode::Temperature), 1, "K base");
}

TEST(Convert, UnknownTargetNameGivesTheBaseUnit)
{
    clsConvert convert = converterFor(0);
    convert.setPunits("furlongs");
    // An unknown target name falls back to the base unit, MPa: 500 kPa becomes 0.5.
    expectNear(convert.ConvertUnitsApp(500, PropertyCode::Pressure), 0.5, "kPa to base MPa");
}

// A converter remembers the unit names it resolved: its answers stay those of a fresh one
// when the molar mass changes and whatever number of names it meets.
TEST(Convert, RememberedUnitNamesAnswerAsAFreshConverter)
{
    clsConvert convert = converterFor(0);
    const double perMole = convert.ConvertUnitsApp(20000, PropertyCode::Enthalpy);
    convert.setWm(2 * r134aMolarMass);
    // Enthalpy per kg divides by the molar mass, so doubling it must halve the result exactly. The
    // remembered name does not keep the old factor.
    EXPECT_EQ(convert.ConvertUnitsApp(20000, PropertyCode::Enthalpy), perMole / 2);
    // The 150 settings cycle through psig, bar and 50 distinct unknown names. Each result must
    // equal a fresh converter's bit for bit, however many names have been seen.
    for (int i = 0; i < 150; ++i) {
        const QString name = i % 3 == 0 ? QStringLiteral("psig") : i % 3 == 1 ? QStringLiteral("bar") : QStringLiteral("unit %1").arg(i);
        convert.setPunits(name);
        clsConvert fresh = converterFor(0, 2 * r134aMolarMass);
        fresh.setPunits(name);
        EXPECT_EQ(convert.ConvertUnitsApp(500, PropertyCode::Pressure), fresh.ConvertUnitsApp(500, PropertyCode::Pressure)) << name.toStdString();
        EXPECT_EQ(convert.ConvertUnitsRefprop(5, PropertyCode::Pressure), fresh.ConvertUnitsRefprop(5, PropertyCode::Pressure)) << name.toStdString();
    }
}

TEST(Convert, ArithmeticFaultsAreRaised)
{
    clsConvert noMolarMass = converterFor(0, 0);
    EXPECT_THROW(noMolarMass.ConvertUnitsApp(10, PropertyCode::Density), clsConvert::Fault);     // f = 1 / wm
    EXPECT_THROW(noMolarMass.ConvertUnitsApp(20000, PropertyCode::Enthalpy), clsConvert::Fault); // ÷ wm on the way back
    EXPECT_THROW(noMolarMass.ConvertUnitsRefprop(1, PropertyCode::Density), clsConvert::Fault);
    EXPECT_THROW(noMolarMass.ConvertUnitsApp(0.1, PropertyCode::SpecificVolume), clsConvert::Fault);

    clsConvert convert = converterFor(0);
    EXPECT_THROW(convert.ConvertUnitsApp(0, PropertyCode::SpecificVolume), clsConvert::Fault); // 1 / 0
    EXPECT_THROW(convert.ConvertUnitsRefprop(1e308, PropertyCode::Enthalpy), clsConvert::Fault); // overflow
    EXPECT_THROW(convert.ConvertUnitsApp(std::numeric_limits<double>::quiet_NaN(), PropertyCode::Temperature),
                 clsConvert::Fault);
    // Kind 9 multiplies by 12000 (2 gives 24000), so 1e308 overflows.
    EXPECT_THROW(convert.ConvertValue(1e308, 9), clsConvert::Fault);

    // A molar mass of 0 does not matter where no mass-based unit is involved.
    expectNear(noMolarMass.ConvertUnitsApp(293.15, PropertyCode::Temperature), 20, "temperature");
}

TEST(Convert, TinyDensitiesBecomeZero)
{
    clsConvert convert = converterFor(0);
    // Library densities as small as 5e-31 in size, of either sign, give 0, while 1e-29 gives a
    // positive result.
    EXPECT_EQ(convert.ConvertUnitsApp(1e-31, PropertyCode::Density), 0);
    EXPECT_EQ(convert.ConvertUnitsApp(-5e-31, PropertyCode::Density), 0);
    EXPECT_GT(convert.ConvertUnitsApp(1e-29, PropertyCode::Density), 0);
}

TEST(Convert, DisplayConversions)
{
    const clsConvert convert; // needs neither Initialize nor a system
    // Kind 0 divides by 3.517, kind 1 by 0.45359237, and kind 8 multiplies by 3.517. Kinds 2 to 5
    // shift temperatures (100 to 212, 273.15 to 32, 32 to 0, 32 to 273.15), and kinds 9 and 10
    // multiply and divide by 12000. Kinds 6, 7, 11 and -1 return the value unchanged.
    const struct {
        double value;
        std::int32_t kind;
        double expected;
    } cases[] = {
        {1, 0, 1 / 3.517},      {1, 1, 1 / 0.45359237}, {100, 2, 212},   {273.15, 3, 32},   {32, 4, 0},
        {32, 5, 273.15},        {7, 6, 7},              {7, 7, 7},       {2, 8, 7.034},     {2, 9, 24000},
        {24000, 10, 2},         {7, 11, 7},             {7, -1, 7},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(convert.ConvertValue(c.value, c.kind), c.expected, 1e-12) << "kind " << c.kind;
    // 1 / 3.517 is about 0.284333.
    EXPECT_NEAR(convert.ConvertValue(1, 0), 0.284333, 1e-6);
}

} // namespace
