/*
 * Drives whole selections through clsSelections and recomputes each stored result stage by stage
 * from tables of formulas. Values looks symbols up without regard to case, either in a hash the
 * hand calculation fills (HandValues) or in the engine's variables (StoredValues), so one formula
 * lambda can be evaluated on both. verify runs select and fetches the refrigerant object. It then
 * works the earlier stages silently to fill the hand values and checks only the stage under test.
 * The members refprop and hand are state shared by all stages; select resets hand, and verify
 * resets refprop for each case. Later stages read symbols that earlier ones set, so stages must be
 * worked in order.
 */
#include "tests/engine/EngineCatalogue.h"

#include "core/Numbers.h"
#include "engine/PolynomialEvaluation.h"
#include "engine/clsSelections.h"

#include <QHash>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

// A second, independent calculation of whole compressors: every result value worked out
// by hand from the formulas, with the states taken from the refrigerant object, and held
// against what the engine stored. Each value is checked twice: against the hand
// calculation (1e-9 relative, exactly where a value is rounded to one decimal), and with
// its formula applied to the engine's own stored inputs (exactly, so that the order of
// the arithmetic is checked to the last bit; the refrigerant object gives the same value
// for the same arguments, so the states are exact there too).
namespace {

using namespace PropertyCode;

// Marks a result whose stored text is "-". It is also what operator() returns for an unknown
// symbol, so a formula built on such a symbol yields NaN.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Values by symbol, without regard to case.
class Values
{
public:
    virtual ~Values() = default;
    virtual std::optional<double> find(const char* symbol) const = 0;

    // A missing symbol fails the test but still returns NaN, so the formula runs to its end and
    // the other checks of the stage go on.
    double operator()(const char* symbol) const
    {
        const std::optional<double> value = find(symbol);
        if (!value)
            ADD_FAILURE() << "no value " << symbol;
        return value.value_or(notANumber);
    }
};

class HandValues : public Values
{
public:
    std::optional<double> find(const char* symbol) const override
    {
        // Keys are kept in lower case, so "Meco", "meco" and "MECO" reach one entry. set on an
        // existing symbol overwrites it, which lets a later stage redefine T21 or H21.
        const auto found = values_.constFind(QString::fromLatin1(symbol).toLower());
        return found == values_.constEnd() ? std::nullopt : std::optional<double>(*found);
    }
    void set(const char* symbol, double value) { values_.insert(QString::fromLatin1(symbol).toLower(), value); }

private:
    QHash<QString, double> values_;
};

class StoredValues : public Values
{
public:
    explicit StoredValues(const clsVariables& variables) : variables_(variables) {}
    std::optional<double> find(const char* symbol) const override
    {
        const clsVariable* variable = variables_.Item(QString::fromLatin1(symbol));
        // Any variable that exists is read as a double; only an absent one gives nullopt.
        return variable ? std::optional<double>(variable->value().toDouble()) : std::nullopt;
    }

private:
    // A reference, so the variables must outlive this object; work keeps both within one call.
    const clsVariables& variables_;
};

// One result value: its formula over earlier values, and its stored texts.
struct Formula
{
    const char* symbol;
    // Works on either Values, so the same lambda serves the hand check and the check on stored
    // inputs.
    std::function<double(const Values&)> value; // NaN: the text "-"
    QString description = {};
    QString unit = {};
    // Scaled by max(|hand|, 1). With 1e-9, a hand value of 250 allows a gap of 2.5e-7, and 0.02
    // allows 1e-9. COP and EER set 0, which demands equality.
    double tolerance = 1e-9; // relative to the hand value (at least 1)
    // When false, the formula is not rerun on the engine's stored inputs. HE uses this, because
    // the engine takes its liquid slightly off the state the hand formula uses.
    bool exactOnStoredInputs = true;
};
using Stage = std::vector<Formula>;

// Unit texts that the stored variables must carry exactly.
const QString T = QStringLiteral("C");
const QString P = QStringLiteral("bar");
const QString H = QStringLiteral("kJ/kg");
const QString S = QStringLiteral("kJ/kg-K");
const QString D = QStringLiteral("kg/m^3");

// An operating point and the compressor chosen for it.
struct Case
{
    const char* refrigerant;
    const char* serie;
    const char* model;
    double ted, tcd;
    int shType;
    double sh, sc;
    int hz;
    double volts;
    // 1 cools the oil to the compressor's limit and 2 to the user's oc; with 0, Tsca becomes "-"
    // and Pra is 0.
    int oilCoolingMode;
    double oc;
    // 0 leaves the economizer out. For the economized cases, 1 gives EcoModel "Piastra" and 2
    // gives "Tank".
    int ecoMode = 0;
    double eco = 0;
    // Expected message names in stored order; select compares them exactly, and errors must always
    // be empty.
    QStringList attention = {};
    QStringList information = {};
};

std::ostream& operator<<(std::ostream& os, const Case& k)
{
    return os << k.refrigerant << ' ' << k.serie << ' ' << k.model << " at " << k.ted << '/' << k.tcd;
}

const std::vector<Case>& plainCases()
{
    // Built once and returned by reference. Fields are positional: refrigerant, serie, model, ted,
    // tcd, shType, sh, sc, hz, volts, oil-cooling mode, oc, then eco mode and eco.
    static const std::vector<Case> cases = {
        // Superheat as a difference, oil cooling to the user's temperature.
        {"R134A", "TST", "M1", -5, 45, 0, 8, 3, 50, 400, 2, 60, 0, 0, keys({"07"})},
        // Suction gas temperature, 60 Hz at 380 V, a discharge correction, oil cooling to the limit.
        {"R134A", "QX", "M2", -10, 40, 1, 5, 5, 60, 380, 1, 60, 0, 0, keys({"17"})},
        // A large superheat that only propane allows, 230 V, no oil cooling.
        {"R290", "TST", "M1", 0, 50, 0, 25, 4, 50, 230, 0, 60, 0, 0, keys({"36"}), keys({"28", "35"})},
        // The blend's mean evaporating temperature.
        {"R407C", "TST", "M1", -10, 40, 0, 10, 5, 50, 400, 2, 70},
        // An inverter compressor, whose oil-cooling limit lies above its discharge temperature.
        {"R134A", "PQM-GB", "G1", -5, 25, 0, 10, 5, 50, 400, 1, 60},
    };
    return cases;
}

const std::vector<Case>& economizedCases()
{
    static const std::vector<Case> cases = {
        // Approach 5 K: the plate model.
        {"R134A", "TSTE", "E1", -5, 45, 0, 10, 5, 50, 400, 0, 60, 1, 5},
        // A capacity of 23 kW, with a power correction and oil cooling.
        {"R134A", "TSTE", "E2", -5, 45, 0, 12, 4, 50, 400, 2, 60, 2, 23},
        // 60 Hz; the discharge gas stays below the economized oil-cooling limit.
        {"R134A", "TSTE", "E1", -10, 40, 0, 5, 2, 60, 400, 1, 60, 2, 21},
        // A small approach at 380 V.
        {"R134A", "TSTE", "E2", 0, 50, 0, 10, 5, 50, 380, 1, 60, 1, 3},
        // An inverter compressor with room for the economizer.
        {"R134A", "PQM-GB", "G3", -5, 45, 0, 10, 5, 50, 400, 0, 60, 1, 5},
    };
    return cases;
}

class HandCalculation : public EngineCatalogue
{
protected:
    // The engine's calculation of the case, through a whole selection run.
    const clsCompressor& select(const Case& k)
    {
        auto c = conditions(k.ted, k.tcd);
        c->setSuperHeatType(k.shType);
        c->setSuperHeat(k.sh);
        c->setSubCooling(k.sc);
        c->setMotorHz(k.hz);
        c->setMotorVoltage(k.volts);
        c->setOilCoolingCalculateMode(k.oilCoolingMode);
        c->setOilCooling(k.oc);
        c->setEcoCalculateMode(k.ecoMode);
        c->setEco(k.eco);
        selections.Selection(c, k.serie, k.model, k.refrigerant);
        // Exactly one compressor must come out; Item(1) below is that one.
        EXPECT_EQ(selections.Count(), 1) << k;
        const clsCompressor& compressor = *selections.Item(1);
        EXPECT_EQ(names(compressor.Messages().Error()), QStringList{}) << k;
        EXPECT_EQ(names(compressor.Messages().Attention()), k.attention) << k;
        EXPECT_EQ(names(compressor.Messages().Information()), k.information) << k;
        // The hand values start empty for each selection, so nothing from an earlier case can feed
        // a formula.
        hand = HandValues();
        // The economizer flow is the search's result: the hand calculation takes it as found.
        if (const clsVariable* meco = compressor.Variables().Item("meco"))
            hand.set("meco", meco->value().toDouble());
        return compressor;
    }

    // Works the stage out by hand and, when asked, holds the engine's values against it.
    void work(const Case& k, const clsCompressor& engine, const Stage& stage, bool check = true)
    {
        const StoredValues stored(engine.Variables());
        for (const Formula& formula : stage) {
            // Each result is stored at once, so later formulas in the same stage read it.
            const double expected = formula.value(hand);
            hand.set(formula.symbol, expected);
            // Earlier stages only feed the hand values; their stored variables are not compared.
            if (!check)
                continue;
            const clsVariable* variable = engine.Variables().Item(formula.symbol);
            if (!variable) {
                ADD_FAILURE() << k << ": " << formula.symbol << " is missing";
                continue;
            }
            EXPECT_EQ(variable->Description(), formula.description) << k << ": " << formula.symbol;
            EXPECT_EQ(variable->UnitMeasuretext(), formula.unit) << k << ": " << formula.symbol;
            EXPECT_EQ(variable->Tag(), "") << k << ": " << formula.symbol;
            // A NaN hand value means the engine must have stored the text "-", so no number is
            // compared.
            if (std::isnan(expected)) {
                EXPECT_EQ(variable->value().toText(), "-") << k << ": " << formula.symbol;
                continue;
            }
            const double actual = variable->value().toDouble();
            EXPECT_NEAR(actual, expected, formula.tolerance * std::max(std::abs(expected), 1.0))
                << k << ": " << formula.symbol;
            // An exact comparison: the same formula applied to the engine's own stored inputs must
            // reproduce the stored double bit for bit.
            if (formula.exactOnStoredInputs) {
                EXPECT_EQ(actual, formula.value(stored)) << k << ": " << formula.symbol << " on the stored inputs";
            }
        }
    }

    // The hand calculation up to the stage under test, which alone is checked.
    using StageOf = Stage (HandCalculation::*)(const Case&, const clsCompressor&);
    void verify(const std::vector<Case>& cases, StageOf stageUnderTest, const std::vector<StageOf>& before = {})
    {
        for (const Case& k : cases) {
            const clsCompressor& engine = select(k);
            // Fetched after select and before any stage is built, because the stage functions
            // dereference refprop while building their tables and their lambdas keep that object.
            refprop = GetRefprop(k.refrigerant);
            for (StageOf stage : before)
                work(k, engine, (this->*stage)(k, engine), false);
            work(k, engine, (this->*stageUnderTest)(k, engine));
        }
    }

public:
    // The stages, each a table of formulas.

    // Inputs as the later stages see them, and the saturation states.
    Stage inputsAndSaturationStates(const Case& k, const clsCompressor& compressor)
    {
        clsRefprop& r = *refprop;
        // Later stages see superheat with 0.0001 added, as inputChecks does. For type 1 it becomes
        // a difference: sh 5 at Ted -10 gives 5.0001 + 10 = 15.0001.
        const double sh = k.shType == 0 ? k.sh + 0.0001 : (k.sh + 0.0001) - k.ted;
        // Mode 1 stores the compressor's oil-cooling limit as OC; the other modes store the user's
        // value.
        const double oc = k.oilCoolingMode == 1 ? compressor.OilCoolingLimit() : k.oc;
        auto constant = [](double value) { return [value](const Values&) { return value; }; };
        auto mean = [&k, &r](const Values& v) {
            if (QString::fromLatin1(k.refrigerant) != QStringLiteral("R407C"))
                return (v("Teb") - k.sc + v("Ted")) / 2;
            // The liquid expanded to the evaporating pressure.
            const double pc = r.Pressure(v("Tcd"), 2);
            const double tcb = r.Temperature(pc, Pressure, 1);
            const double h = r.Enthalpy(tcb - k.sc, Temperature, pc, Pressure);
            return (r.Temperature(v("Pe"), Pressure, 2, h, Enthalpy) + v("Ted")) / 2;
        };
        // The inputs carry neither description nor unit; the saturation states carry unit texts
        // only.
        return {
            {"Ted", constant(k.ted)},
            {"Tcd", constant(k.tcd)},
            {"ShType", constant(k.shType)},
            {"Sh", constant(sh)},
            {"Sc", constant(k.sc + 0.0001)},
            {"OC", constant(oc)},
            {"OCCalculateMode", constant(k.oilCoolingMode)},
            {"EcoCalculateMode", constant(k.ecoMode)},
            {"Eco", constant(k.eco)},
            {"Fm", constant(k.hz)},
            {"MotorType", constant(-1)},
            {"Vm", constant(k.volts)},
            {"InverterFrequency", constant(50)},
            {"Pe", [&r](const Values& v) { return r.Pressure(v("Ted"), 2); }, "", P},
            {"Teb", [&r](const Values& v) { return r.Temperature(v("Pe"), Pressure, 1); }, "", T},
            {"Tem", mean, "", T},
            {"Pc", [&r](const Values& v) { return r.Pressure(v("Tcd"), 2); }, "", P},
            {"Tcb", [&r](const Values& v) { return r.Temperature(v("Pc"), Pressure, 1); }, "", T},
            {"Tcm", [&k](const Values& v) { return (v("Tcb") - k.sc + v("Tcd")) / 2; }, "", T},
        };
    }

    static double tenTerms(const clsPolynomial& p, double s, double d)
    {
        // Written out term by term with coefficients indexed from 1; PolynomialsWithEveryTerm
        // requires it to equal capacityPolynomialValue exactly.
        return p.c(1) + p.c(2) * s + p.c(3) * d + p.c(4) * std::pow(s, 2) + p.c(5) * s * d + p.c(6) * std::pow(d, 2)
            + p.c(7) * std::pow(s, 3) + p.c(8) * std::pow(s, 2) * d + p.c(9) * s * std::pow(d, 2)
            + p.c(10) * std::pow(d, 3);
    }

    Stage capacityAndPower(const Case&, const clsCompressor& compressor)
    {
        clsRefprop& r = *refprop;
        auto h = [&r](double t, double p) { return r.Enthalpy(t, Temperature, p, Pressure); };
        auto s = [&r](double t, double p) { return r.Entropy(t, Temperature, p, Pressure); };
        auto rho = [&r](double t, double p) { return r.Density(t, Temperature, 2, p, Pressure); };
        // The lambdas hold the compressor by pointer, so each stage must be worked before that
        // compressor goes away.
        const clsCompressor* c = &compressor;
        // M010 turns the reference capacity in kW into a flow in kg/h, hence the 3600. Qbase takes
        // the liquid 5 K below Tcb (hlba), while Q0 adds the liquid's enthalpy drop below the
        // bubble point (Hlb - Hl) to Hga - Hcb.
        return {
            {"Tga", [](const Values& v) { return v("Ted") + v("Sh"); }, "", T},
            {"Hga", [h](const Values& v) { return h(v("Tga"), v("Pe")); }, "", H},
            {"Sga", [s](const Values& v) { return s(v("Tga"), v("Pe")); }, "", S},
            {"Dga", [rho](const Values& v) { return rho(v("Tga"), v("Pe")); }, "", D},
            {"Tga10", [](const Values& v) { return v("Ted") + 10; }, "", T},
            {"Hga10", [h](const Values& v) { return h(v("Tga10"), v("Pe")); }, "", H},
            {"Sga10", [s](const Values& v) { return s(v("Tga10"), v("Pe")); }, "", S},
            {"Dga10", [rho](const Values& v) { return rho(v("Tga10"), v("Pe")); }, "", D},
            {"Plb", [](const Values& v) { return v("Pc"); }, "", P},
            {"Tlb", [](const Values& v) { return v("Tcb"); }, "", T},
            {"Tl", [](const Values& v) { return v("Tlb") - v("Sc"); }, "", T},
            {"Hl", [h](const Values& v) { return h(v("Tl"), v("Pc")); }, "", H},
            {"Hlb", [h](const Values& v) { return h(v("Tlb"), v("Plb")); }, "", H},
            {"Tlba", [](const Values& v) { return v("Tcb") - 5; }, "", T},
            {"Hcb", [h](const Values& v) { return h(v("Tcb"), v("Pc")); }, "", H},
            {"hlba", [h](const Values& v) { return h(v("Tlba"), v("Pc")); }, "", H},
            // The saturated liquid at the evaporating pressure, the economizer's bound; the
            // engine takes the liquid a tenth of a millikelvin below the bubble point.
            {"HE", [h](const Values& v) { return h(v("Teb"), v("Pe")); }, "", "", 5e-6, false},
            {"Q010", [c](const Values& v) { return tenTerms(c->PolynomialQ0(), v("Ted"), v("Tcd")); },
             "Potenza frigo di riferimento", "KW"},
            {"Pta010", [c](const Values& v) { return tenTerms(c->polynomialPta(), v("Ted"), v("Tcd")); },
             "Potenza Assorbita di riferimento", "KW"},
            {"M010", [](const Values& v) { return v("Q010") / (v("Hga10") - v("hlba")) * 3600; },
             "Portata di massa di riferimento", "Kg/h"},
            {"V010", [](const Values& v) { return v("M010") / v("Dga10"); }, "Portata volumetrica di riferimento"},
            {"Mbase", [](const Values& v) { return v("V010") * v("Dga"); }, "Portata di Massa", "Kw"},
            {"Qbase", [](const Values& v) { return v("Mbase") * (v("Hga") - v("hlba")) / 3600; }},
            {"Q0", [](const Values& v) { return v("Mbase") * (v("Hga") - v("Hcb") + v("Hlb") - v("Hl")) / 3600; },
             "Potenza Frigo", "Kw/h"},
            {"Pta", [](const Values& v) { return v("Pta010"); }, "", "Kw/h"},
        };
    }

    static double motorCurrent(const clsMotor& m, double p)
    {
        // A quartic in power with coefficients c(1) to c(5).
        return m.c(1) + m.c(2) * p + m.c(3) * std::pow(p, 2) + m.c(4) * std::pow(p, 3) + m.c(5) * std::pow(p, 4);
    }

    // The current of an inverter motor from its power factor at that power.
    static double inverterCurrent(const clsInverter& i, double power, double volts)
    {
        const double powerFactor = i.CaC1() * std::pow(power, 2) + i.CaC2() * power + i.CaC3();
        // A three-phase current from power in kW: 10 kW at a power factor of 0.8 and 400 V gives
        // 10000 / (1.732 × 0.8 × 400) ≈ 18.0 A.
        return (power * 1000) / (std::sqrt(3.0) * powerFactor * volts);
    }

    Stage currentsAndEfficiency(const Case&, const clsCompressor& compressor)
    {
        const clsCompressor* c = &compressor;
        // The rated voltage, 400 V at 50 Hz and 460 V otherwise; Fla, Lra1 and Lra2 scale from it
        // to Vm.
        auto k = [](const Values& v) { return v("Fm") == 50 ? 400.0 : 460.0; };
        auto oneDecimal = [](double value) { return roundThroughFormat(value, QStringLiteral("#.0")); };
        // COP divides the one-decimal values: Q0 12.34 and Pta 4.56 give 12.3 / 4.6. Its tolerance
        // of 0 demands the engine's rounding exactly, and EER is COP × 3.412.
        return {
            {"CA",
             [c](const Values& v) {
                 if (c->hasInvert())
                     return inverterCurrent(c->InverterInfo(), v("Pta"), v("Vm"));
                 // Power is scaled to 50 Hz before the motor curve, so Pta 6 at 60 Hz reads the
                 // curve at 5 kW; the current then scales by 460 / Vm.
                 const double current = motorCurrent(c->Motor(), v("Pta") * (50 / v("Fm")));
                 return v("Fm") == 50 ? current * (400 / v("Vm")) : current * (460 / v("Vm"));
             },
             "", "A"},
            {"Fla", [c, k](const Values& v) { return c->Fla() * k(v) / v("Vm"); }},
            {"Lra1", [c, k](const Values& v) { return c->Motor().Lra1() * k(v) / v("Vm"); }},
            {"Lra2", [c, k](const Values& v) { return c->Motor().Lra2() * k(v) / v("Vm"); }},
            {"COP", [oneDecimal](const Values& v) { return oneDecimal(v("Q0")) / oneDecimal(v("Pta")); }, "", "", 0},
            {"EER", [](const Values& v) { return v("COP") * 3.412; }, "", "", 0},
        };
    }

    static double nineTerms(const clsPolynomialSh& p, double s, double d)
    {
        // PolynomialsWithEveryTerm requires it to equal dischargeCorrelationValue exactly.
        return p.c(1) + p.c(2) * s + p.c(3) * std::pow(s, 2) + p.c(4) * d + p.c(5) * std::pow(d, 2) + p.c(6) * s * d
            + p.c(7) * std::pow(s, 2) * d + p.c(8) * s * std::pow(d, 2) + p.c(9) * std::pow(s, 2) * std::pow(d, 2);
    }

    Stage dischargeAndOilCooling(const Case& k, const clsCompressor& compressor)
    {
        clsRefprop& r = *refprop;
        const clsCompressor* c = &compressor;
        const int mode = k.oilCoolingMode;
        const double user = k.oc;
        Stage stage = {
            {"T21",
             [c](const Values& v) {
                 double t = nineTerms(c->PolynomialSh(), v("Ted"), v("Tcd"));
                 // The correlation holds at its own superheat Sh(), and the difference shifts the
                 // temperature one for one: a correlation at 10 K with Sh 8.0001 lowers it by
                 // 1.9999 K. The compressor's ctsca is added afterwards.
                 t = t + v("Sh") - c->PolynomialSh().Sh();
                 return t + static_cast<double>(c->ctsca());
             }},
            {"Tsca",
             [c, mode, user](const Values& v) {
                 // The discharge temperature is capped at the limit (mode 1) or at the user's oc
                 // (mode 2).
                 if (mode == 1)
                     return v("T21") > c->OilCoolingLimit() ? c->OilCoolingLimit() : v("T21");
                 if (mode == 2)
                     return v("T21") > user ? user : v("T21");
                 // Without oil cooling the stored text is "-".
                 return notANumber;
             }},
            {"H21", [&r](const Values& v) { return r.Enthalpy(v("T21"), Temperature, v("Pc"), Pressure); },
             "Entalpia di massa", H},
        };
        // Worked before Pra because Pra reads it, although the engine stores it after Pra (see
        // ResultValuesInTheirOrder).
        if (mode == 1 || mode == 2)
            stage.push_back({"H2Rif", [&r](const Values& v) { return r.Enthalpy(v("OC"), Temperature, v("Pc"), Pressure); }});
        stage.push_back({"Pra",
                         [mode](const Values& v) {
                             // The first test short-circuits, so H2Rif, set only in modes 1 and 2,
                             // is never read in mode 0. Otherwise Mbase in kg/h times the enthalpy
                             // drop, divided by 3600, gives kW.
                             if ((mode != 1 && mode != 2) || v("T21") <= 0 || v("T21") < v("OC"))
                                 return 0.0;
                             return v("Mbase") * (v("H21") - v("H2Rif")) / 3600;
                         },
                         "Raffreddamento Olio", "Kw"});
        return stage;
    }

    Stage liquidLine(const Case&, const clsCompressor& compressor)
    {
        clsRefprop& r = *refprop;
        // Read once when the stage is built; PLiq is Pe times this factor.
        const double kForo = compressor.Economizer().KForo();
        return {
            {"PLiq", [kForo](const Values& v) { return v("Pe") * kForo; }},
            {"T3", [](const Values& v) { return v("Tcb") - v("Sc"); }},
            {"H3", [&r](const Values& v) { return r.Enthalpy(v("T3"), Temperature, v("Pc"), Pressure); }},
        };
    }

    Stage liquidLineAndCondenserCapacity(const Case& k, const clsCompressor& compressor)
    {
        Stage stage = liquidLine(k, compressor);
        stage.insert(stage.end(), {
            {"Qc", [](const Values& v) { return v("Q0") + v("Pta"); }, "Condenser Capacity"},
            {"QcEco",
             [](const Values& v) {
                 // find avoids the failure that operator() would add when no economizer set meco.
                 // Qc 20 with meco 100 and Mbase 500 gives 20 × 1.2 = 24.
                 const double meco = v.find("meco").value_or(0);
                 return v("Qc") * (meco / v("Mbase") + 1);
             },
             "Condenser Capacity with Eco"},
        });
        return stage;
    }

    // The economized cycle at the flow in meco: the economizer pressure iterated over the
    // pressure loss of the injection line, then mixing, discharge and the cooled liquid.
    static QHash<QString, double> cycleAt(const Values& v, clsRefprop& r, const clsEconomizer& economizer)
    {
        const double p9 = v("P9"), meco = v("meco"), mev = v("mev");
        // The injection line's pressure loss: KPerdita / Sez times the density ratio d7 / D9D
        // times the flow meco.
        auto loss = [&](double d7) { return (economizer.KPerdita() / economizer.Sez()) * (d7 / v("D9D")) * meco; };
        QHash<QString, double> c;
        auto vapourAt = [&](double p) {
            c["t7d"] = r.Temperature(p, Pressure, 2);
            c["t7"] = c["t7d"] + v("Sh");
            c["d7"] = r.Density(c["t7"], Temperature, 2, p, Pressure);
            c["h7"] = r.Enthalpy(c["t7"], Temperature, p, Pressure);
        };
        vapourAt(p9);
        // Seeded with the vapour at P9, then refined.
        double p7 = p9 + loss(c["d7"]);
        // Fixed-point iteration until successive p7 differ by at most 1e-5, since dP is counted in
        // hundredths; the start value of 1 forces the first pass.
        for (double dP = 1; std::abs(dP) > 0.001;) {
            vapourAt(p7);
            const double previous = p7;
            p7 = p9 + loss(c["d7"]);
            dP = 100 * (p7 - previous);
        }
        c["p7"] = p7;
        // The economizer pressure is the converged p7 itself.
        c["peco"] = p7;
        // Mixed by mass: meco 100 and mev 400 put h71 a fifth of the way from H9 to h7, and p71
        // likewise between p9 and p7.
        c["h71"] = (c["h7"] * meco + v("H9") * mev) / (meco + mev);
        c["p71"] = (p7 * meco + p9 * mev) / (meco + mev);
        c["t71"] = r.Temperature(c["p71"], Pressure, 2, c["h71"], Enthalpy);
        c["s71"] = r.Entropy(c["p71"], Pressure, c["h71"], Enthalpy);
        c["h7iso"] = r.Enthalpy(v("Pc"), Pressure, c["s71"], Entropy);
        // The real discharge enthalpy, from the isentropic rise scaled by EtaComp1 / EtaIso.
        c["h2"] = v("EtaComp1") * (c["h7iso"] - c["h71"]) / v("EtaIso") + c["h71"];
        c["t2"] = r.Temperature(v("Pc"), Pressure, 2, c["h2"], Enthalpy);
        c["t6"] = r.Temperature(p7, Pressure, 1);
        c["qeco"] = meco * (c["h7"] - v("H3")) / 3600;
        // Per unit of mev, the liquid gives up what the injected flow gains from H3 to h7; this
        // fixes h31 and the extra subcooling sceco.
        c["h31"] = v("H3") - meco * (c["h7"] - v("H3")) / mev;
        c["t31"] = r.Temperature(v("Pc"), Pressure, 2, c["h31"], Enthalpy);
        c["sceco"] = v("T3") - c["t31"];
        // Keys are lower case, matching the lowercased symbols that economizer looks up.
        return c;
    }

    // The enthalpy the discharge gas is cooled to, at the condensing pressure.
    static double coolingEnthalpy(clsRefprop& r, const Values& v)
    {
        return r.Enthalpy(v("OC"), Temperature, v("Pc"), Pressure);
    }

    Stage economizer(const Case& k, const clsCompressor& compressor)
    {
        clsRefprop& r = *refprop;
        const clsCompressor* c = &compressor;
        const int oilCoolingMode = k.oilCoolingMode;
        // Unlike dischargeAndOilCooling, T21 here has no ctsca term, and EtaComp1 is EtaComp
        // raised by 5 %.
        Stage stage = {
            {"Mev", [](const Values& v) { return v("Q0") * 3600 / (v("Hga") - v("H3")); }},
            {"T2Iso", [&r](const Values& v) { return r.Temperature(v("Pc"), Pressure, 2, v("Sga"), Entropy); }},
            {"H2Iso", [&r](const Values& v) { return r.Enthalpy(v("Pc"), Pressure, v("Sga"), Entropy); }},
            {"EtaIso", [](const Values& v) { return v("Mev") * (v("H2Iso") - v("Hga")) / (v("Pta") * 3600); }},
            {"T21",
             [c](const Values& v) {
                 return nineTerms(c->PolynomialSh(), v("Ted"), v("Tcd")) + v("Sh") - c->PolynomialSh().Sh();
             }},
            {"H21", [&r](const Values& v) { return r.Enthalpy(v("T21"), Temperature, v("Pc"), Pressure); }},
            {"EtaComp", [](const Values& v) { return v("EtaIso") * (v("H21") - v("Hga")) / (v("H2Iso") - v("Hga")); }},
            {"EtaComp1", [](const Values& v) { return v("EtaComp") * 1.05; }},
            {"P9", [c](const Values& v) { return v("Pe") * c->Economizer().KForo(); }},
            {"H9Iso", [&r](const Values& v) { return r.Enthalpy(v("P9"), Pressure, v("Sga"), Entropy); }},
            {"H9", [](const Values& v) { return v("Hga") + (v("H9Iso") - v("Hga")) * v("EtaComp") / v("EtaIso"); }},
            {"T9", [&r](const Values& v) { return r.Temperature(v("P9"), Pressure, 2, v("H9"), Enthalpy); }},
            {"T9D", [&r](const Values& v) { return r.Temperature(v("P9"), Pressure, 2); }},
            {"D9D", [&r](const Values& v) { return r.Density(v("P9"), Pressure, 2); }},
        };
        for (const char* symbol : {"T7D", "T7", "D7", "H7", "P7", "Peco", "H71", "P71", "T71", "S71", "H7Iso", "h2",
                                   "T2", "T6", "Qeco", "H31", "T31", "SCeco"}) {
            // Each cycle symbol reruns cycleAt on the hand values and takes its own entry, so the
            // iteration is redone for every symbol. The symbols are string literals, which outlive
            // the lambdas.
            stage.push_back({symbol, [&r, c, symbol](const Values& v) {
                                 return cycleAt(v, r, c->Economizer()).value(QString::fromLatin1(symbol).toLower());
                             }});
        }
        stage.insert(stage.end(), {
            {"PtaEco",
             [c](const Values& v) {
                 // The extra power for the injected flow, multiplied by Value1 when the
                 // compressor's KValues has one.
                 double ptaEco = v("Pta") + v("meco") * (v("h2") - v("H71")) / (3600 * v("EtaComp1"));
                 if (c->KValues().hasValue1())
                     ptaEco = ptaEco * c->KValues().Value1();
                 return ptaEco;
             }},
            {"CAECO",
             [c](const Values& v) {
                 if (c->hasInvert())
                     return inverterCurrent(c->InverterInfo(), v("PtaEco"), v("VM"));
                 const double current = motorCurrent(c->Motor(), v("PtaEco") * (50 / v("Fm")));
                 return v("Fm") == 50 ? current * 400 / v("VM") : current * 460 / v("VM");
             },
             "", "A"},
        });
        const bool cooled = oilCoolingMode != 0;
        stage.insert(stage.end(), {
            {"Pcool",
             [&r, cooled](const Values& v) {
                 // Zero without oil cooling or when T2 ≤ OC. Otherwise both flows are cooled from
                 // h2 to coolingEnthalpy.
                 if (!cooled || v("T2") <= v("OC"))
                     return 0.0;
                 return (v("Meco") + v("Mev")) * (v("h2") - coolingEnthalpy(r, v)) / 3600;
             },
             "", "Kw"},
            {"Pra", [](const Values& v) { return v("Pcool"); }, "Raffreddamento Olio", "Kw"},
            {"CopEco", [](const Values& v) { return (v("Q0") + v("Qeco")) / v("PtaEco"); }},
            {"TSat", [&r](const Values& v) { return r.Temperature(v("Peco"), Pressure, 2); }},
        });
        return stage;
    }

protected:
    // Lives for the whole test, across every select.
    clsSelections selections;
    // Set for each case in verify or EconomizedCycle; every stage reads its states from it.
    std::shared_ptr<clsRefprop> refprop;
    HandValues hand;
};

std::vector<Case> allCases()
{
    std::vector<Case> cases = plainCases();
    // Plain cases first, then economized.
    cases.insert(cases.end(), economizedCases().begin(), economizedCases().end());
    return cases;
}

TEST_F(HandCalculation, InputsAndSaturationStates)
{
    verify(allCases(), &HandCalculation::inputsAndSaturationStates);
}

TEST_F(HandCalculation, RefrigerantStatesCapacityAndPower)
{
    verify(allCases(), &HandCalculation::capacityAndPower, {&HandCalculation::inputsAndSaturationStates});
}

TEST_F(HandCalculation, CurrentsAndEfficiency)
{
    verify(allCases(), &HandCalculation::currentsAndEfficiency,
           {&HandCalculation::inputsAndSaturationStates, &HandCalculation::capacityAndPower});
}

// The economized cases replace the discharge values, so only the others are held here.
TEST_F(HandCalculation, DischargeTemperatureAndOilCooling)
{
    verify(plainCases(), &HandCalculation::dischargeAndOilCooling,
           {&HandCalculation::inputsAndSaturationStates, &HandCalculation::capacityAndPower});
}

TEST_F(HandCalculation, LiquidLineAndCondenserCapacity)
{
    verify(allCases(), &HandCalculation::liquidLineAndCondenserCapacity,
           {&HandCalculation::inputsAndSaturationStates, &HandCalculation::capacityAndPower});
}

TEST_F(HandCalculation, EconomizedCycle)
{
    for (const Case& k : economizedCases()) {
        const clsCompressor& engine = select(k);
        refprop = GetRefprop(k.refrigerant);
        // These silent stages only feed hand values; liquidLine stands in for the condenser stage,
        // which reads meco-dependent QcEco.
        work(k, engine, inputsAndSaturationStates(k, engine), false);
        work(k, engine, capacityAndPower(k, engine), false);
        work(k, engine, liquidLine(k, engine), false);
        work(k, engine, economizer(k, engine));
        const clsVariable* h2cool = engine.Variables().Item("H2cool");
        // H2cool must be stored exactly when cooling applies, and then equal the enthalpy
        // coolingEnthalpy gives.
        if (k.oilCoolingMode != 0 && hand("T2") > hand("OC")) {
            ASSERT_NE(h2cool, nullptr) << k;
            EXPECT_EQ(h2cool->value().toDouble(), coolingEnthalpy(*refprop, hand)) << k;
        } else {
            EXPECT_EQ(h2cool, nullptr) << k;
        }
        // EcoOK must be 0 in every economized case.
        EXPECT_EQ(engine.Variables().Item("EcoOK")->value().toDouble(), 0) << k;
        // Given a capacity, the model test compares an approach in K with that capacity in kW.
        EXPECT_EQ(engine.Variables().Item("EcoModel")->value().toText(), k.ecoMode == 1 ? "Piastra" : "Tank") << k;
    }
}

TEST_F(HandCalculation, ResultValuesInTheirOrder)
{
    const QStringList inputs = {"Ted", "Tcd", "ShType", "Sh", "Sc", "OC", "OCCalculateMode", "EcoCalculateMode",
                                "Eco", "Fm", "MotorType", "Vm", "InverterFrequency", "Pe", "Teb", "Tem", "Pc", "Tcb",
                                "Tcm"};
    const QStringList capacity = {"Tga", "Hga", "Sga", "Dga", "Tga10", "Hga10", "Sga10", "Dga10", "Plb",
                                  "Tlb", "Tl", "Hl", "Hlb", "Tlba", "Hcb", "hlba", "HE", "Q010",
                                  "Pta010", "M010", "V010", "Mbase", "Qbase", "Q0", "Pta"};
    const QStringList liquid = {"PLiq", "T3", "H3"};
    const QStringList condenser = {"Qc", "QcEco"};
    auto order = [](const clsCompressor& compressor) {
        QStringList result;
        // Variables are indexed from 1 in stored order.
        for (int i = 1; i <= compressor.Variables().Count(); ++i)
            result << compressor.Variables().Item(i)->Name();
        return result;
    };

    const QStringList plain = inputs + capacity
        + QStringList{"CA", "Fla", "Lra1", "Lra2", "COP", "EER", "T21", "Tsca", "H21", "Pra", "H2Rif"} + liquid
        + condenser;
    EXPECT_EQ(order(select(plainCases().front())), plain);

    // The economizer replaces T21 and H21, which move to its place; the cycle's values
    // follow its seeds, then the economized results.
    const QStringList economized = inputs + capacity
        + QStringList{"CA", "Fla", "Lra1", "Lra2", "COP", "EER", "Tsca", "Pra", "H2Rif"} + liquid
        + QStringList{"Mev", "T2Iso", "H2Iso", "EtaIso", "T21", "H21", "EtaComp", "EtaComp1", "P9", "H9Iso", "H9",
                      "T9", "T9D", "D9D", "Meco", "EcoOK", "EcoModel", "T7D", "T7", "D7", "H7", "P7", "Peco", "H71",
                      "P71", "T71", "S71", "H7Iso", "h2", "T2", "T6", "Qeco", "H31", "T31", "SCeco", "PtaEco",
                      "CAECO", "Pcool", "H2cool", "CopEco", "TSat"}
        + condenser;
    EXPECT_EQ(order(select(economizedCases()[1])), economized);
}

// The fixture's polynomials are linear: every term, in its place, with coefficients of
// every size.
TEST_F(HandCalculation, PolynomialsWithEveryTerm)
{
    clsPolynomial capacity;
    // Every coefficient is nonzero and they span several magnitudes, so a dropped or misplaced
    // term changes the result.
    const double ten[] = {48.61234, 1.712345, -0.4123457, 0.02345678, -0.003456789,
                          -0.001234568, 0.0001234568, -2.345679e-5, 1.234568e-5, 3.456789e-6};
    for (int i = 1; i <= 10; ++i)
        capacity.setC(i, ten[i - 1]);
    clsPolynomialSh discharge;
    const double nine[] = {41.23457, -0.8765432, 0.01234568, 1.123457, -0.002345679,
                           0.003456789, -4.567891e-5, 2.345679e-5, 6.789012e-7};
    for (int i = 1; i <= 9; ++i)
        discharge.setC(i, nine[i - 1]);
    // Negative, fractional and near-integer points, so that powers and products of both arguments
    // all matter.
    const std::pair<double, double> points[] = {{-35.5, 30.25}, {-10.0001, 45}, {7.3, 62.1}};
    for (const auto& [s, d] : points) {
        EXPECT_EQ(capacityPolynomialValue(capacity, s, d), tenTerms(capacity, s, d)) << s << '/' << d;
        EXPECT_EQ(dischargeCorrelationValue(discharge, s, d), nineTerms(discharge, s, d)) << s << '/' << d;
    }
}

} // namespace
