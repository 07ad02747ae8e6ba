/*
 * Checks each value the compressor calculation writes against a recomputation from the polynomials
 * and the property library. Covered are saturation states, the glide of R407C, capacity and mass
 * flow, discharge temperature, motor currents, COP, oil cooling by mode, the timeout, and how
 * failures become named errors while later steps go on. Most tests load a test compressor, run the
 * full CompressorCalculation and read variables by symbol. A few call single steps such as
 * efficiency() or saturationStates() on their own to reach one case.
 */
#include "tests/engine/EngineCatalogue.h"

#include <cmath>

namespace {

using namespace PropertyCode;

// Keeps the library for the last calculated refrigerant, so each test can recompute expected
// values with the same object the engine used.
class CalculationValues : public EngineCatalogue
{
protected:
    // Loads and fully calculates one compressor.
    std::unique_ptr<clsCompressor> calculate(const char* refrigerant, const char* serie, const char* model,
                                             const clsProjectConditions& c)
    {
        auto compressor = load(refrigerant, serie, model, c);
        refprop = GetRefprop(refrigerant);
        // No step hook is passed, and the shared timeout is the one the engine starts and stops.
        CompressorCalculation(*compressor, *refprop, c, timeout, {}).run();
        return compressor;
    }

    std::shared_ptr<clsRefprop> refprop;
};

TEST_F(CalculationValues, SaturationStatesOfAPureRefrigerant)
{
    auto c = conditions(-5, 45);
    const auto compressor = calculate("R134A", "TST", "M1", *c);
    clsRefprop& r = *refprop;
    // Pe and Pc are the pressures at the set dew temperatures, -5 and 45. The engine's values must
    // match them exactly.
    const double pe = r.Pressure(-5, 2);
    const double pc = r.Pressure(45, 2);
    EXPECT_DOUBLE_EQ(value(*compressor, "Pe"), pe);
    EXPECT_DOUBLE_EQ(value(*compressor, "Teb"), r.Temperature(pe, Pressure, 1));
    EXPECT_DOUBLE_EQ(value(*compressor, "Pc"), pc);
    EXPECT_DOUBLE_EQ(value(*compressor, "Tcb"), r.Temperature(pc, Pressure, 1));
    EXPECT_NEAR(value(*compressor, "Teb"), -5, 1e-6);
    EXPECT_NEAR(value(*compressor, "Tem"), -5 - 2.5, 1e-6);
    // With Tcb at 45, the mean condensing temperature is (45 − 5 + 45) / 2 = 42.5.
    EXPECT_NEAR(value(*compressor, "Tcm"), 45 - 2.5, 1e-6);
    const clsVariables& v = compressor->Variables();
    EXPECT_EQ(v.Item("Pe")->UnitMeasuretext(), r.Convert().Punits());
    EXPECT_EQ(v.Item("Tcm")->UnitMeasuretext(), r.Convert().Tunits());
    EXPECT_EQ(v.Item("Ted")->UnitMeasuretext(), "");
    // The inputs first, in their fixed order, then the saturation states.
    QStringList order;
    // The first 19 variables by 1-based index: the 13 inputs in fixed order, then the 6 saturation
    // states.
    for (int i = 1; i <= 19; ++i)
        order << v.Item(i)->Name();
    EXPECT_EQ(order, (QStringList{"Ted", "Tcd", "ShType", "Sh", "Sc", "OC", "OCCalculateMode", "EcoCalculateMode",
                                  "Eco", "Fm", "MotorType", "Vm", "InverterFrequency", "Pe", "Teb", "Tem", "Pc",
                                  "Tcb", "Tcm"}));
}

TEST_F(CalculationValues, MeanEvaporatingTemperatureOfR407C)
{
    auto c = conditions(-5, 45);
    const auto compressor = calculate("R407C", "TST", "M1", *c);
    clsRefprop& r = *refprop;
    const double pe = r.Pressure(-5, 2);
    const double pc = r.Pressure(45, 2);
    const double teb = r.Temperature(pe, Pressure, 1);
    const double tcb = r.Temperature(pc, Pressure, 1);
    EXPECT_DOUBLE_EQ(value(*compressor, "Teb"), teb);
    // For this blend the bubble point at Pe lies below the -5 dew point.
    EXPECT_LT(teb, -5); // the glide
    const double h = r.Enthalpy(tcb - 5, Temperature, pc, Pressure);
    // The evaporator inlet is the state at Pe with the enthalpy of liquid at Tcb − 5. The mean
    // temperature averages it with the dew point.
    const double inlet = r.Temperature(pe, Pressure, 2, h, Enthalpy);
    EXPECT_DOUBLE_EQ(value(*compressor, "Tem"), (inlet + -5) / 2);
    EXPECT_DOUBLE_EQ(value(*compressor, "Tcm"), (tcb - 5 + 45) / 2);
}

// The library's flash at the bubble temperature answers with the saturated liquid: HE is
// that state to the last bit, on the liquid side of the line and not a tenth of a
// millikelvin below it.
TEST_F(CalculationValues, TheEvaporatorLiquidIsTheSaturatedLiquidAtPe)
{
    for (const char* refrigerant : {"R134A", "R407C"}) {
        auto c = conditions(-5, 45);
        const auto compressor = calculate(refrigerant, "TST", "M1", *c);
        clsRefprop& r = *refprop;
        const double pe = value(*compressor, "Pe");
        const double teb = r.Temperature(pe, Pressure, 1);
        const double he = value(*compressor, "HE");
        // HE must equal the library's answer exactly, not merely be close to it.
        EXPECT_EQ(he, r.Enthalpy(teb, Temperature, pe, Pressure)) << refrigerant;
        const double below = r.Enthalpy(teb - 1e-4, Temperature, pe, Pressure);
        EXPECT_GT(he, below) << refrigerant;
        EXPECT_LT(he - below, 1e-3) << refrigerant;
    }
}

TEST_F(CalculationValues, CapacityAndPowerAgainstThePolynomialsAndTheLibrary)
{
    auto c = conditions(-5, 45);
    c->setSuperHeat(15);
    c->setSubCooling(3);
    const auto compressor = calculate("R134A", "TST", "M1", *c);
    EXPECT_EQ(names(compressor->Messages().Error()), QStringList{});
    clsRefprop& r = *refprop;
    const double pe = value(*compressor, "Pe");
    const double pc = value(*compressor, "Pc");
    const double tcb = value(*compressor, "Tcb");
    // The engine adds 0.0001 K to superheat and subcooling, as Tga = -5 + 15.0001 shows.
    const double sh = 15.0001, sc = 3.0001;

    // Q010 = 50 − 7.5 − 22.5 = 20 kW at -5/45, and Pta010 = 5 + 9 = 14 kW.
    EXPECT_DOUBLE_EQ(value(*compressor, "Q010"), 50 + 1.5 * -5 - 0.5 * 45);
    EXPECT_DOUBLE_EQ(value(*compressor, "Pta010"), 5 + 0.2 * 45);
    EXPECT_DOUBLE_EQ(value(*compressor, "Pta"), 14);
    EXPECT_DOUBLE_EQ(value(*compressor, "Tga"), -5 + sh);

    const double hga = r.Enthalpy(-5 + sh, Temperature, pe, Pressure);
    const double dga = r.Density(-5 + sh, Temperature, 2, pe, Pressure);
    const double hga10 = r.Enthalpy(5, Temperature, pe, Pressure);
    const double dga10 = r.Density(5, Temperature, 2, pe, Pressure);
    const double hlba = r.Enthalpy(tcb - 5, Temperature, pc, Pressure);
    const double hl = r.Enthalpy(tcb - sc, Temperature, pc, Pressure);
    // The rated capacity is turned into mass flow at the 10 K reference gas (5 °C) and liquid at
    // Tcb − 5. That flow is taken to volume at the reference density, then back to mass at the
    // actual suction density.
    const double mbase = 20 / (hga10 - hlba) * 3600 / dga10 * dga;
    EXPECT_DOUBLE_EQ(value(*compressor, "Mbase"), mbase);
    EXPECT_DOUBLE_EQ(value(*compressor, "Q0"), mbase * (hga - hl) / 3600);
    // Condenser capacity is refrigerating capacity plus absorbed power: Q0 + 14.
    EXPECT_DOUBLE_EQ(value(*compressor, "Qc"), value(*compressor, "Q0") + 14);
    EXPECT_DOUBLE_EQ(value(*compressor, "H3"), hl);
    EXPECT_EQ(compressor->Variables().Item("Q0")->Description(), "Potenza Frigo");
    EXPECT_EQ(compressor->Variables().Item("Q0")->UnitMeasuretext(), "Kw/h");
    EXPECT_EQ(compressor->Variables().Item("Mbase")->UnitMeasuretext(), "Kw");

    // The discharge temperature: 40 + D at 10 K reference superheat.
    EXPECT_NEAR(value(*compressor, "T21"), 40 + 45 + sh - 10, 1e-12);
    EXPECT_DOUBLE_EQ(value(*compressor, "H21"), r.Enthalpy(value(*compressor, "T21"), Temperature, pc, Pressure));
    EXPECT_EQ(compressor->Variables().Item("Tsca")->value().toText(), "-"); // oil cooling off
}

TEST_F(CalculationValues, DischargeTemperatureWithItsCorrection)
{
    auto c = conditions(-5, 45);
    c->setSuperHeat(15);
    const auto compressor = calculate("R134A", "QX", "M2", *c);
    // QX's correction is stored as float, so the expected value uses the same rounded 1.7. The
    // tolerance is 1e-12 relative to about 92.
    EXPECT_NEAR(value(*compressor, "T21"), 40 + 45 + 15.0001 - 10 + static_cast<double>(1.7f), 1e-12 * 92);
}

TEST_F(CalculationValues, RatedSuperheatAndSubcoolingGiveTheRatedCapacity)
{
    const auto compressor = calculate("R134A", "TST", "M1", *conditions(-10, 40));
    // At rated superheat and subcooling only the 0.0001 K offsets separate actual from rated
    // values, hence the 1e-5 tolerance.
    EXPECT_NEAR(value(*compressor, "Q0") / value(*compressor, "Q010"), 1.0, 1e-5);
    EXPECT_NEAR(value(*compressor, "Mbase") / value(*compressor, "M010"), 1.0, 1e-5);
}

TEST_F(CalculationValues, MotorCurrentsOfStandardAndInverterCompressors)
{
    struct Case
    {
        const char* serie;
        const char* model;
        int hz;
        double volts;
        double tcd;
        double ca, fla, lra1;
    };
    const double sqrt3 = std::sqrt(3.0);
    // Each case gives the expected running current, full-load current and first locked-rotor
    // current at one supply.
    const Case cases[] = {
        // I = 2 + 1.5 P at P = 14 kW
        {"TST", "M1", 50, 400, 45, 23, 40, 100},
        // 60 Hz: P = 16.8 referred to 14 at 50 Hz, scaled by 460 V
        {"TST", "M1", 60, 400, 45, 23 * 460.0 / 400, 40 * 460.0 / 400, 100 * 460.0 / 400},
        {"TST", "M1", 50, 230, 45, 23 * 400.0 / 230, 40 * 400.0 / 230, 100 * 400.0 / 230},
        // power factor 0.85 at 10 kW and 400 V
        {"PQM-GB", "G1", 50, 400, 25, 10000 / (sqrt3 * 0.85 * 400), 40, 0},
    };
    for (const Case& c : cases) {
        auto conditionsOfCase = conditions(-5, c.tcd);
        conditionsOfCase->setMotorHz(c.hz);
        conditionsOfCase->setMotorVoltage(c.volts);
        const auto compressor = calculate("R134A", c.serie, c.model, *conditionsOfCase);
        EXPECT_NEAR(value(*compressor, "CA"), c.ca, 1e-12 * c.ca) << c.serie << " " << c.hz << " Hz " << c.volts;
        EXPECT_NEAR(value(*compressor, "Fla"), c.fla, 1e-12 * c.fla) << c.serie;
        EXPECT_NEAR(value(*compressor, "Lra1"), c.lra1, 1e-12 * c.lra1) << c.serie;
    }
    auto inverter = conditions(-5, 25);
    // The same inverter current checked once more against its rounded value.
    EXPECT_NEAR(value(*calculate("R134A", "PQM-GB", "G1", *inverter), "CA"), 16.98, 0.005);
}

TEST_F(CalculationValues, MissingSupplyValuesGiveNoCurrentButANamedError)
{
    auto c = conditions(-5, 45);
    c->setMotorVoltage(0);
    const auto compressor = calculate("R134A", "TST", "M1", *c);
    // A zero voltage stores neither current and gives two errors. The first names Vm, and the
    // steps after it still run.
    EXPECT_FALSE(compressor->Variables().Exist("CA"));
    EXPECT_FALSE(compressor->Variables().Exist("Fla"));
    ASSERT_EQ(compressor->Messages().Error().Count(), 2);
    EXPECT_TRUE(compressor->Messages().Error().Item(1).Detail().contains("supply voltage (Vm) is 0"));
    EXPECT_TRUE(compressor->Variables().Exist("COP")); // the later steps go on
}

TEST_F(CalculationValues, CopFromCapacityAndPowerAsTheUserReadsThem)
{
    clsCompressor compressor;
    clsRefprop unused;
    // Only Q0 and Pta are set, so efficiency() is called on its own with a default-constructed
    // library.
    auto c = conditions();
    CompressorCalculation calculation(compressor, unused, *c, timeout, {});
    compressor.Variables().add("Q0", 12.34);
    compressor.Variables().add("Pta", 4.56);
    calculation.efficiency();
    // Both inputs are rounded to one decimal first: 12.34 becomes 12.3 and 4.56 becomes 4.6. EER
    // is COP times 3.412.
    EXPECT_DOUBLE_EQ(value(compressor, "COP"), 12.3 / 4.6);
    EXPECT_DOUBLE_EQ(value(compressor, "EER"), 12.3 / 4.6 * 3.412);

    compressor.Variables().add("Pta", 0.04); // reads as .0
    calculation.efficiency();
    // 0.04 rounds to 0.0, so the COP division is refused with one error.
    EXPECT_EQ(compressor.Messages().Error().Count(), 1);
}

TEST_F(CalculationValues, OilCoolingByMode)
{
    auto c = conditions(-5, 45);
    // Discharge temperature at the default 10 K superheat: 85.0001.
    const double t21 = 40 + 45 + 10.0001 - 10;
    struct Case
    {
        int mode;
        double oc;
        double target; // the oil-cooling temperature the capacity is computed to; NaN: none
    };
    const Case cases[] = {
        {1, 60, 80},   // the compressor's limit 80 replaces the user's value
        {2, 60, 60},
        {2, 100, NAN}, // above T21: no cooling, but H2Rif is stored
    };
    // The conditions object is reused, and each case sets both mode and value before calculating.
    for (const Case& k : cases) {
        c->setOilCoolingCalculateMode(k.mode);
        c->setOilCooling(k.oc);
        const auto compressor = calculate("R134A", "TST", "M1", *c);
        clsRefprop& r = *refprop;
        const double pc = value(*compressor, "Pc");
        const double h21 = r.Enthalpy(t21, Temperature, pc, Pressure);
        if (std::isnan(k.target)) {
            EXPECT_DOUBLE_EQ(value(*compressor, "Pra"), 0);
            EXPECT_NEAR(value(*compressor, "Tsca"), t21, 1e-12);
            EXPECT_TRUE(compressor->Variables().Exist("H2Rif"));
            continue;
        }
        // The oil-cooling power is the mass flow times the enthalpy drop from T21 to the target at
        // Pc.
        const double expected = value(*compressor, "Mbase") * (h21 - r.Enthalpy(k.target, Temperature, pc, Pressure)) / 3600;
        EXPECT_NEAR(value(*compressor, "Pra"), expected, 1e-12 * expected) << k.mode;
        EXPECT_DOUBLE_EQ(value(*compressor, "Tsca"), k.target);
        // OC is overwritten with the temperature actually used.
        EXPECT_DOUBLE_EQ(value(*compressor, "OC"), k.target);
        // Cooling at the point, outside the injection limit of the envelope: message 07.
        EXPECT_EQ(names(compressor->Messages().Attention()), keys({"07"}));
    }
}

TEST_F(CalculationValues, OilCoolingTowardsTheCondensingTemperatureIsRefused)
{
    auto c = conditions(-5, 45);
    c->setOilCoolingCalculateMode(2);
    // A target equal to the 45 condensing dew is refused with one error, and no oil-cooling power
    // is computed.
    c->setOilCooling(45);
    const auto compressor = calculate("R134A", "TST", "M1", *c);
    ASSERT_EQ(compressor->Messages().Error().Count(), 1);
    EXPECT_TRUE(compressor->Messages().Error().Item(1).Detail().contains("must lie above the condensing temperature"));
    EXPECT_DOUBLE_EQ(value(*compressor, "Pra"), 0);
}

TEST_F(CalculationValues, NoDischargeCorrelationMeansNoDischargeTemperatureAndNoOilCooling)
{
    auto c = conditions(-5, 45);
    c->setOilCoolingCalculateMode(2);
    const auto compressor = calculate("R134A", "TSTX", "NOSH", *c);
    EXPECT_EQ(names(compressor->Messages().Error()), QStringList{});
    // The compressor has no discharge polynomial, so mode 2 is turned into 0 and T21, Tsca and H21
    // are shown as "-".
    EXPECT_DOUBLE_EQ(value(*compressor, "OCCalculateMode"), 0);
    for (const char* symbol : {"T21", "Tsca", "H21"})
        EXPECT_EQ(compressor->Variables().Item(symbol)->value().toText(), "-") << symbol;
    EXPECT_DOUBLE_EQ(value(*compressor, "Pra"), 0);
}

TEST_F(CalculationValues, TheTimeoutRunsFromTheEnvelopeChecksToTheEnd)
{
    auto c = conditions(-5, 45);
    c->setEcoCalculateMode(1);
    c->setEco(5);
    const auto compressor = load("R134A", "TSTE", "E1", *c);
    refprop = GetRefprop("R134A");
    bool runningDuringEconomizer = false;
    // The hook runs during the economizer step and records whether the timeout was still running
    // there.
    CompressorCalculation(*compressor, *refprop, *c, timeout, [&](clsCompressor&, clsRefprop&) {
        runningDuringEconomizer = !timeout.isStopped();
    }).run();
    EXPECT_TRUE(runningDuringEconomizer);
    EXPECT_TRUE(timeout.isStopped());

    // Stopped too when the point lies in no limit, though never started.
    const auto outside = load("R134A", "TSTE", "E1", *conditions(-60, 0));
    // Started here by hand, then run() must stop it even though the calculation ends at the
    // envelope check with error 01.
    timeout.StartTimeout();
    CompressorCalculation(*outside, *refprop, *conditions(-60, 0), timeout, {}).run();
    EXPECT_EQ(names(outside->Messages().Error()), keys({"01"}));
    EXPECT_TRUE(timeout.isStopped());
}

TEST_F(CalculationValues, AFailingPropertyCallGivesOneReadableErrorAndTheNextStepsGoOn)
{
    auto c = conditions(-5, 45);
    const auto compressor = load("R134A", "TST", "M1", *c);
    refprop = GetRefprop("R134A");
    CompressorCalculation calculation(*compressor, *refprop, *c, timeout, {});
    // Runs the steps one at a time so Ted can be replaced between them.
    calculation.addInputValues();
    compressor->Variables().add("Ted", 150.0); // above the critical point
    calculation.saturationStates();
    const clsMessages& errors = compressor->Messages().Error();
    // Items are 1-based. Only Pe holds the library's own text after "Pe: ". Teb and Tem report
    // that Pe is missing, and the condensing side is still computed.
    ASSERT_EQ(errors.Count(), 3); // Pe, then Teb and Tem that need it
    EXPECT_TRUE(errors.Item(1).Detail().startsWith("Pe: ")) << errors.Item(1).Detail().toStdString();
    EXPECT_GT(errors.Item(1).Detail().size(), 8);
    EXPECT_EQ(errors.Item(2).Detail(), "Teb: the result value Pe is missing");
    EXPECT_TRUE(compressor->Variables().Exist("Tcm"));
}

TEST_F(CalculationValues, OperatingPointsOutsideThePhysicalRangeNeverGiveNumbers)
{
    struct Case
    {
        double ted, tcd;
    };
    // The cases are evaporating above condensing, a very low evaporating temperature, condensing
    // at 150, and a NaN input. Each must end in error with no Q0.
    const Case cases[] = {{50, 20}, {-120, 30}, {-5, 150}, {NAN, 40}};
    for (const Case& k : cases) {
        const auto compressor = calculate("R134A", "TST", "M1", *conditions(k.ted, k.tcd));
        EXPECT_TRUE(compressor->isInError()) << k.ted << " " << k.tcd;
        EXPECT_FALSE(compressor->Variables().Exist("Q0")) << k.ted << " " << k.tcd;
    }
}

} // namespace
