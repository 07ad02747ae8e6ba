/*
 * Checks the refrigerant property object against a test catalogue and the fluid files of the build
 * folder. It covers how GetRefprop reuses or replaces the one shared object, how Initialize reads
 * a refrigerant's components from the catalogue, and how saturation, flash and density calls
 * answer, convert units and fail. Each fixture test connects the global catalogue and clears the
 * shared object, then clears it again before the connection is released, so no test sees another's
 * cached object. Properties are asked for as value and PropertyCode pairs. In saturation calls a
 * trailing 1 gives the bubble point and 2 the dew point, as the blend tests show.
 */
#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "core/Numbers.h"
#include "core/Recordset.h"
#include "model/SHARED.h"
#include "model/clsRefprop.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestCatalogue.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace PropertyCode;

// The global catalogue connection on a test program folder, with no shared object before
// and after. The fluid files are found relative to the current folder, the program folder
// of the build.
class CatalogueSession
{
public:
    // Connects with the built-in account's user and password. A failed connection is only recorded
    // as a test failure, so the test body still runs and its own checks then fail.
    explicit CatalogueSession(const TestProgramFolder& folder)
    {
        const CatalogueAccount account = builtInCatalogueAccount();
        EXPECT_TRUE(oDatabase().Connect(folder.connectionString(account.userName, account.password)));
        // Starting with no shared object makes the first GetRefprop of each test set up a new
        // object rather than reuse one from an earlier test.
        setSharedRefprop(nullptr);
    }

    ~CatalogueSession()
    {
        // The shared object is dropped first and the connection released last, so the next test
        // starts with neither.
        setSharedRefprop(nullptr);
        releaseDatabase();
    }
};

// Members are built in declaration order, so the folder exists before the session connects to it
// and is destroyed only after the session has released the connection.
class RefpropTest : public ::testing::Test
{
protected:
    TestProgramFolder folder{QStringLiteral("refrigerants")};
    CatalogueSession session{folder};
};

TEST_F(RefpropTest, GetRefpropKeepsTheObjectForTheSameRefrigerantInAnyCase)
{
    // Lookup ignores letter case: asking for r134a after R134A hands back the same object, whose
    // name keeps the case of the first request.
    const auto first = GetRefprop("R134A");
    EXPECT_EQ(first->Refrigerant(), "R134A");
    EXPECT_EQ(first->Fluidpath(), "Fluids/");
    EXPECT_EQ(GetRefprop("r134a"), first); // no new object, so no new set-up

    // A different refrigerant builds a new object and makes it the shared one.
    const auto other = GetRefprop("R404A");
    EXPECT_NE(other, first);
    EXPECT_EQ(other->Refrigerant(), "R404A");
    EXPECT_EQ(oSharedRefprop(), other);
    EXPECT_EQ(first->Refrigerant(), "R134A"); // a replaced object lives on while it is held
}

TEST_F(RefpropTest, FirstRequestForNoRefrigerantGivesTheEmptyObject)
{
    // An empty name is accepted. It gives an object with no refrigerant and no component files,
    // and a second empty request returns that same object.
    const auto refprop = GetRefprop("");
    EXPECT_TRUE(refprop->Refrigerant().isEmpty());
    EXPECT_TRUE(refprop->ComponentFiles().isEmpty());
    EXPECT_EQ(GetRefprop(""), refprop);
}

TEST_F(RefpropTest, ComponentFileListAndReferenceMode)
{
    const auto pure = GetRefprop("R134a");
    // A pure fluid lists its one file with no trailing separator and uses reference-state mode 1.
    // The molar mass 102.032 and the pressure unit bar come from the converter of unit system 0.
    EXPECT_EQ(pure->ComponentFiles(), "Fluids/R134a.json");
    EXPECT_EQ(pure->ReferenceStateMode(), 1);
    EXPECT_NEAR(pure->Convert().wm(), 102.032, 1e-9);
    EXPECT_EQ(pure->Convert().Punits(), "bar");

    clsRefprop mixture;
    // Initialize takes the connection, the unit system, the refrigerant and the fluid path, and
    // trims blanks from both names before use.
    ASSERT_TRUE(mixture.Initialize(oDatabase(), 0, " R407C ", " Fluids/ "));
    EXPECT_EQ(mixture.Refrigerant(), "R407C");
    EXPECT_EQ(mixture.Fluidpath(), "Fluids/");
    // A blend's files are joined with '|', and each one, the last included, is followed by a
    // separator. There are three components here, and the reference-state mode is 2 instead of 1.
    EXPECT_EQ(mixture.ComponentFiles(), "Fluids/R32.json|Fluids/R125.json|Fluids/R134a.json|");
    EXPECT_EQ(mixture.ReferenceStateMode(), 2);
}

// R134a at 0 C in unit system 0: the IIR reference state and the saturation pressure in bar.
TEST_F(RefpropTest, SaturationAtZeroCelsiusInSystemZero)
{
    const auto r134a = GetRefprop("R134a");
    // For a pure fluid the dew and bubble pressures coincide. Temperature with no phase argument
    // inverts the dew pressure back to 0 C within 1e-9.
    const double dew = r134a->Pressure(0, 2);
    EXPECT_NEAR(dew, 2.9280, 0.0005); // bar
    EXPECT_NEAR(r134a->Pressure(0, 1), dew, 1e-9);
    EXPECT_NEAR(r134a->Temperature(dew, Pressure), 0, 1e-9);
    EXPECT_NEAR(r134a->Temperature(dew, Pressure, 1), 0, 1e-9);

    // On the saturation line the library answers with the saturated liquid.
    EXPECT_NEAR(r134a->Enthalpy(0, Temperature, dew, Pressure), 200, 1e-6);
    // At 0 C saturated liquid the reference state fixes h at 200 and s at 1, so both are checked
    // almost exactly.
    EXPECT_NEAR(r134a->Entropy(0, Temperature, dew, Pressure), 1, 1e-8);
}

TEST_F(RefpropTest, PairsInEitherOrderAndInverseFlashes)
{
    const auto r134a = GetRefprop("R134a");
    const double p = 2.0;  // bar
    const double t = 10.0; // C, superheated vapour
    // The state at 10 C and 2 bar is vapour, so h must sit far above the 200 of saturated liquid
    // at 0 C; the bounds 390 to 420 check that.
    const double h = r134a->Enthalpy(t, Temperature, p, Pressure);
    const double s = r134a->Entropy(t, Temperature, p, Pressure);
    // Swapping the two inputs must give a bit-identical result, hence EXPECT_EQ rather than a
    // tolerance.
    EXPECT_EQ(r134a->Enthalpy(p, Pressure, t, Temperature), h);
    EXPECT_EQ(r134a->Entropy(p, Pressure, t, Temperature), s);
    EXPECT_GT(h, 390);
    EXPECT_LT(h, 420);

    // Each inverse flash takes the computed h or s back to the starting state, whichever member of
    // the pair comes first, within 1e-7 or tighter.
    EXPECT_NEAR(r134a->Temperature(p, Pressure, 2, h, Enthalpy), t, 1e-7);
    EXPECT_NEAR(r134a->Temperature(h, Enthalpy, 2, p, Pressure), t, 1e-7);
    EXPECT_NEAR(r134a->Temperature(s, Entropy, 2, p, Pressure), t, 1e-7);
    EXPECT_NEAR(r134a->Entropy(p, Pressure, h, Enthalpy), s, 1e-9);
    EXPECT_NEAR(r134a->Enthalpy(p, Pressure, s, Entropy), h, 1e-7);
    EXPECT_NEAR(r134a->Enthalpy(s, Entropy, t, Temperature), h, 1e-7);
}

TEST_F(RefpropTest, Densities)
{
    const auto r134a = GetRefprop("R134a");
    // Density from one temperature with no phase argument is the saturated vapour density. It
    // equals the density asked at the dew pressure with phase 2.
    const double p = r134a->Pressure(0, 2);
    const double vapourAtTemperature = r134a->Density(0, Temperature);
    EXPECT_NEAR(vapourAtTemperature, 14.43, 0.05); // kg/m^3, saturated vapour at 0 C
    EXPECT_NEAR(r134a->Density(p, Pressure, 2), vapourAtTemperature, 1e-8);
    // At the same pressure but 10 C the vapour is superheated and thinner, so its density is
    // lower. Swapping the two inputs leaves the value unchanged.
    EXPECT_LT(r134a->Density(10, Temperature, 2, p, Pressure), vapourAtTemperature);
    EXPECT_EQ(r134a->Density(p, Pressure, 2, 10.0, Temperature), r134a->Density(10, Temperature, 2, p, Pressure));
    // A second value given as text is read as its number, so 2.5 as text and 2.5 as a double give
    // equal densities.
    EXPECT_EQ(r134a->Density(10, Temperature, 2, numberToText(2.5), Pressure),
              r134a->Density(10, Temperature, 2, 2.5, Pressure)); // a text that reads as a number
}

TEST_F(RefpropTest, BadSecondDensityArgumentShowsItsMessageAndGivesZero)
{
    const auto r134a = GetRefprop("R134a");
    // Three bad second arguments: text that is not a number, a number paired with the None code,
    // and numeric text paired with None.
    const QVariant cases[][2] = {{QStringLiteral("abc"), Pressure}, {2.0, None}, {QStringLiteral("2"), None}};
    for (const auto& c : cases) {
        // A fresh recorder per case, so each call must raise exactly one message of its own. The
        // call returns 0 instead of throwing.
        MessageRecorder recorder;
        EXPECT_EQ(r134a->Density(10, Temperature, 2, c[0], c[1].toInt()), 0);
        ASSERT_EQ(recorder.requests.size(), 1);
        EXPECT_EQ(recorder.requests[0].text, "Il parametro vValue2 non è conforme alle specifiche della funzione");
        EXPECT_EQ(recorder.requests[0].icon, MessageIcon::None);
    }
}

TEST_F(RefpropTest, UnsupportedPairsShowTheirMessageAndRaise)
{
    const auto r134a = GetRefprop("R134a");
    MessageRecorder recorder;
    // Each call asks for a pair with no routine behind it: entropy from temperature plus entropy,
    // temperature from a pair that holds temperature, the same code twice, and density from
    // enthalpy alone. Each call both shows a message and throws, so four calls give four messages.
    EXPECT_THROW(r134a->Entropy(10, Temperature, 1.7, Entropy), clsRefprop::Fault);
    EXPECT_THROW(r134a->Temperature(2, Pressure, 2, 10, Temperature), clsRefprop::Fault);
    EXPECT_THROW(r134a->Enthalpy(2, Pressure, 1.5, Pressure), clsRefprop::Fault);
    EXPECT_THROW(r134a->Density(2, Enthalpy), clsRefprop::Fault);
    ASSERT_EQ(recorder.requests.size(), 4);
    for (const MessageRequest& request : recorder.requests) {
        EXPECT_EQ(request.text, "Aggiungere funzione");
        EXPECT_EQ(request.icon, MessageIcon::None);
    }
}

TEST_F(RefpropTest, FailedStatesRaiseTheLibrarysText)
{
    const auto r134a = GetRefprop("R134a");
    try {
        r134a->Pressure(150, 2); // above the critical temperature: no saturation
        FAIL() << "no fault raised";
    } catch (const clsRefprop::Fault& fault) {
        // The fault message must name the failing library routine and the refrigerant. Only these
        // two pieces are checked, so the rest of the wording is free.
        const QString text = QString::fromStdString(fault.what());
        EXPECT_TRUE(text.contains("SATTdll")) << fault.what();
        EXPECT_TRUE(text.contains("R134a")) << fault.what();
    }
    EXPECT_THROW(r134a->Temperature(100, Pressure), clsRefprop::Fault);                 // above the critical pressure
    EXPECT_THROW(r134a->Enthalpy(-150, Temperature, 1, Pressure), clsRefprop::Fault);   // below the triple point
    EXPECT_THROW(r134a->Density(0, Temperature, 2, -1.0, Pressure), clsRefprop::Fault); // negative pressure
}

TEST_F(RefpropTest, UnitSystemOfTheObjectAppliesToInputsAndResults)
{
    clsRefprop english;
    // Unit system 1 converts inputs and results. 32 F is 0 C, so the dew pressure is 2.9280 bar /
    // 0.0689476 ≈ 42.47 psia, and the liquid reference enthalpy 200 becomes 200 / 2.32444 ≈ 86.04.
    ASSERT_TRUE(english.Initialize(oDatabase(), 1, "R134a", "Fluids/"));
    EXPECT_NEAR(english.Pressure(32, 2), 2.9280 / 0.06894757293168363, 0.01); // psia
    const double hLiquid = english.Enthalpy(32, Temperature, english.Pressure(32, 1), Pressure);
    EXPECT_NEAR(hLiquid, 200 / 2.324444444444445, 1e-6); // Btu/lb as the unit table defines it
}

TEST_F(RefpropTest, CatalogueFaultsAreRaisedFromInitialize)
{
    const struct {
        const char* refrigerant;
        const char* expected;
    } cases[] = {
        {"RNOROWS", "unknown refrigerant: RNOROWS"},
        {"R999", "unknown refrigerant: R999"},
        {"R134a' OR '1'='1", "unknown refrigerant: R134a' OR '1'='1"}, // the key is bound, never spliced
        {"RTOOMANY", "The refrigerant RTOOMANY has more than 20 components"},
        {"RNOFRACTION", "The refrigerant RNOFRACTION has no mass fraction for R134a.json"},
        {"RNOFILE", "Properties of RNOFILE: SETUPdll failed"},
    };
    // Each case gets a fresh object and must throw from Initialize. startsWith lets the fault add
    // detail after the expected text.
    for (const auto& c : cases) {
        clsRefprop refprop;
        try {
            refprop.Initialize(oDatabase(), 0, c.refrigerant, "Fluids/");
            ADD_FAILURE() << "no fault for " << c.refrigerant;
        } catch (const clsRefprop::Fault& fault) {
            EXPECT_TRUE(QString::fromStdString(fault.what()).startsWith(c.expected)) << fault.what();
        }
    }
}

TEST_F(RefpropTest, FailedSetUpLeavesNoHalfMadeSharedObject)
{
    // R134a is set up first, so the empty shared object found afterwards shows the failed request
    // replaced it rather than keeping it or a partial RNOFILE object.
    GetRefprop("R134a");
    EXPECT_THROW(GetRefprop("RNOFILE"), clsRefprop::Fault);
    EXPECT_TRUE(oSharedRefprop()->Refrigerant().isEmpty());
    EXPECT_THROW(GetRefprop("RNOFILE"), clsRefprop::Fault); // tried anew, not served half made
    // A good request after two failures sets up R134a again and answers normally.
    EXPECT_NEAR(GetRefprop("R134a")->Pressure(0, 2), 2.9280, 0.0005);
}

TEST_F(RefpropTest, BlendDewAndBubbleTemperatures)
{
    const auto r407c = GetRefprop("R407C");
    const double p = 5; // bar
    // For a blend the default phase is the dew point. At 5 bar the dew temperature of R407C lies 5
    // to 8 degrees above the bubble temperature, and each inverts back to 5 bar with its own phase
    // code.
    const double dew = r407c->Temperature(p, Pressure);
    const double bubble = r407c->Temperature(p, Pressure, 1);
    EXPECT_EQ(r407c->Temperature(p, Pressure, 2), dew);
    EXPECT_GT(dew - bubble, 5); // the glide of R407C
    EXPECT_LT(dew - bubble, 8);
    EXPECT_NEAR(r407c->Pressure(dew, 2), p, 1e-8);
    EXPECT_NEAR(r407c->Pressure(bubble, 1), p, 1e-8);
}

// The engine's mean evaporating temperature of R407C: subcooled liquid from the condenser
// expanded at constant enthalpy to the evaporating pressure lands inside the glide.
TEST_F(RefpropTest, BlendThrottledLiquidLiesInTheGlide)
{
    const auto r407c = GetRefprop("R407C");
    // pe is the evaporating pressure with a -10 C dew point and teb its bubble temperature. pc and
    // tcb do the same for a 40 C dew point in the condenser.
    const double pe = r407c->Pressure(-10, 2);
    const double teb = r407c->Temperature(pe, Pressure, 1);
    const double pc = r407c->Pressure(40, 2);
    const double tcb = r407c->Temperature(pc, Pressure, 1);
    // Liquid 5 degrees below the condenser bubble point is flashed by its enthalpy at pe. The
    // inlet temperature must fall between teb and the -10 C dew point.
    const double h = r407c->Enthalpy(tcb - 5, Temperature, pc, Pressure);
    const double inlet = r407c->Temperature(h, Enthalpy, 2, pe, Pressure);
    EXPECT_GT(inlet, teb);
    EXPECT_LT(inlet, -10);
    // Tolerance 0: both argument orders must run the same flash and match exactly.
    EXPECT_NEAR(r407c->Entropy(pe, Pressure, h, Enthalpy),
                r407c->Entropy(h, Enthalpy, pe, Pressure), 0); // either order, the same flash
}

// What the selection engine relies on: every refrigerant of the program's own catalogue
// sets up and answers in unit system 0.
TEST(SampleCatalogue, EveryRefrigerantAnswersInSystemZero)
{
    // This test has no fixture. An empty test folder is filled with the program's own catalogue
    // files, copied from the folder named by the environment variable, and a session is opened on
    // it.
    TestProgramFolder folder{QString()};
    for (const char* name : {"db.mdb", "db"})
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QUENDRIX_PROGRAM_DIR") + "/" + name, folder.file(name)));
    CatalogueSession session(folder);

    int refrigerants = 0;
    // Every catalogue row is set up in turn through GetRefprop, so each request replaces the
    // previous refrigerant's shared object.
    for (Recordset rows = oDatabase().Execute("SELECT fRefrigeranteId FROM tRefrigeranti ORDER BY fRefrigeranteId");
         !rows.isEOF(); rows.MoveNext()) {
        const QString refrigerant = rows.value("fRefrigeranteId").toString();
        const auto refprop = GetRefprop(refrigerant);
        EXPECT_EQ(refprop->Convert().Tunits(), "C") << refrigerant.toStdString();
        // At -30, 0 and 40 C the dew pressure must invert to the same temperature. Vapour 10
        // degrees above it must flash back from its enthalpy at that pressure.
        for (double t : {-30.0, 0.0, 40.0}) {
            const double dew = refprop->Pressure(t, 2);
            EXPECT_NEAR(refprop->Temperature(dew, Pressure), t, 1e-8) << refrigerant.toStdString();
            const double hVapour = refprop->Enthalpy(t + 10, Temperature, dew, Pressure);
            EXPECT_NEAR(refprop->Temperature(dew, Pressure, 2, hVapour, Enthalpy), t + 10, 1e-7) << refrigerant.toStdString();
        }
        ++refrigerants;
    }
    // Counting rows makes an empty refrigerant table fail instead of passing with no checks.
    EXPECT_GE(refrigerants, 1);
}

} // namespace
