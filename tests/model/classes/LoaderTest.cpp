/*
 * Loads compressors from the test catalogue through GetCompressorFromDb, with the refrigerant,
 * series, model, supply frequency, speed, motor size, economizer flag and capacity step each test
 * chooses, and checks every part the loader fills. Further cases cover keys the catalogue lacks,
 * 60 Hz scaling done in decimal, row choice by capacity step or by speed, the motor picked for a
 * size, the economized envelope, messages for faulty catalogue data, and the style each limit type
 * gets. NullToDefault is checked on its own at the end.
 */
#include "model/CatalogueError.h"
#include "model/LimitStyles.h"
#include "model/NullToDefault.h"
#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"
#include "tests/model/classes/ModelCatalogue.h"
#include "tests/model/classes/SeparatorGuard.h"

#include <gtest/gtest.h>

namespace {

class LoaderTest : public ModelCatalogueTest
{
protected:
    // The defaults are 50 Hz, 1450 rpm, motor size -1, no economizer, step 100 and R134a. Each
    // test overrides only what it varies.
    bool load(clsCompressor& compressor, const QString& serie, const QString& model, int hz = 50, int rpm = 1450,
              int motorSize = -1, bool withEco = false, std::uint8_t load = 100,
              const QString& refrigerant = QStringLiteral("R134a"))
    {
        return compressor.GetCompressorFromDb(oDatabase(), conditions, refrigerant, serie, model, hz, rpm, motorSize,
                                              withEco, load);
    }

    std::vector<double> coefficients(const clsPolynomial& p)
    {
        std::vector<double> result;
        for (int i = 1; i <= 10; ++i)
            result.push_back(p.c(i));
        return result;
    }

    clsProjectConditions conditions;
};

TEST_F(LoaderTest, AKeyTheCatalogueLacksLeavesTheCompressorAsCreated)
{
    const struct {
        const char* serie;
        const char* model;
    } cases[] = {
        {"KVT-A", "NOPE"},
        {"KVT-B", "J21"},
        {"KVT-A", "J21' OR '1'='1"}, // a quote neither breaks nor widens the query
        {"KVT-A' OR fModelID='J21", "J21"},
    };
    for (const auto& c : cases) {
        clsCompressor compressor;
        // A failed load returns false and leaves every checked part as a new compressor has it.
        EXPECT_FALSE(load(compressor, c.serie, c.model)) << c.model;
        EXPECT_EQ(compressor.Key(), "---");
        EXPECT_EQ(compressor.Fla(), 0);
        EXPECT_EQ(compressor.PolynomialQ0().Name(), "");
        EXPECT_EQ(compressor.PolynomialQ0().Load(), 0);
        EXPECT_FALSE(compressor.Motor().isValid());
        EXPECT_EQ(compressor.limits().Count(), 0);
        EXPECT_EQ(compressor.InverterInfo().Q0C1(), 0);
    }
    // A model that really has a quote in its name loads, so the quote is read as part of the name.
    clsCompressor quoted;
    ASSERT_TRUE(load(quoted, "KVT-A", "Q'1"));
    EXPECT_EQ(quoted.Key(), "R134a-KVT-A-020-Q'1");
}

TEST_F(LoaderTest, APlainCompressorLoadsEveryPart)
{
    clsCompressor c;
    // The series is asked for in lower case and still found. The key spells it "KVT-A" but keeps
    // the refrigerant as passed, "R134a".
    ASSERT_TRUE(load(c, "kvt-a", "J21"));
    EXPECT_EQ(c.Key(), "R134a-KVT-A-010-J21");
    EXPECT_EQ(c.Fla(), 30);
    EXPECT_EQ(c.Fla2(), 22);
    EXPECT_EQ(c.VI(), "2.6");
    EXPECT_FALSE(c.hasInvert());
    EXPECT_FALSE(c.hasFullSmallMotor());
    EXPECT_TRUE(c.isMotorSmallDefault());
    EXPECT_EQ(c.StartMode(), 1);
    EXPECT_EQ(c.ctsca(), 1.5f);
    EXPECT_EQ(c.Economizer().KForo(), 0.8);
    EXPECT_EQ(c.Economizer().KPerdita(), 0.9);
    EXPECT_EQ(c.Economizer().Sez(), 12.5);
    EXPECT_EQ(c.OilCoolingLimit(), 90);
    EXPECT_EQ(c.KValues().Value1(), -0.5);

    const clsInverter& inverter = c.InverterInfo(); // read for every compressor
    EXPECT_EQ(inverter.Q0C1(), 0.5);
    EXPECT_EQ(inverter.Q0C3(), 0.125);
    EXPECT_EQ(inverter.PtaC2(), -0.25);
    EXPECT_EQ(inverter.CaC3(), 0.7);
    EXPECT_EQ(inverter.ViSelected(), "");

    // Polynomial names join a letter and the model, and Load records the capacity step asked for,
    // 100 by default.
    EXPECT_EQ(c.PolynomialQ0().Name(), "Q-J21");
    EXPECT_EQ(c.PolynomialQ0().Load(), 100);
    EXPECT_EQ(coefficients(c.PolynomialQ0()), (std::vector<double>{3.3, 0.0123, 5.55, -0.0021, 3.1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(c.polynomialPta().Name(), "P-J21");
    EXPECT_EQ(coefficients(c.polynomialPta()), (std::vector<double>{5.55, -0.0021, 3.3, 0.0123, 0, 0, 0, 0, 0, 2}));

    const clsPolynomialSh& sh = c.PolynomialSh();
    EXPECT_EQ(sh.Name(), "SH-J21");
    EXPECT_EQ(sh.Sh(), 10);
    EXPECT_EQ(sh.c(1), 0.1);
    EXPECT_EQ(sh.c(9), 3.3);

    const clsMotor& m = c.Motor();
    EXPECT_EQ(m.ID(), 1);
    EXPECT_EQ(m.c(1), 1.5);
    EXPECT_EQ(m.c(3), 0.0123);
    EXPECT_EQ(m.Hz(), 50);
    EXPECT_EQ(m.Lra1(), 100);
    EXPECT_EQ(m.Lra2(), 60);
    EXPECT_EQ(m.MotorType(), 1);
    EXPECT_TRUE(m.isStandard());
    EXPECT_EQ(m.Phase(), 3);
    EXPECT_EQ(m.NominalPower(), "15 kW");
    EXPECT_EQ(m.Voltage(), 0);
}

TEST_F(LoaderTest, EnvelopeCurvesGetPointsTypesAndStyles)
{
    clsCompressor c;
    ASSERT_TRUE(load(c, "KVT-A", "J21"));
    const clsLimits& limits = c.limits();
    // The four limits come back in catalogue order: application (type 0), suggested (type 9), type
    // 20, and the oil limit.
    ASSERT_EQ(limits.Count(), 4);

    const clsLimit* application = limits.Item(1);
    EXPECT_EQ(application->LimitType(), 0);
    ASSERT_EQ(application->Points().Count(), 5);
    EXPECT_EQ(application->Points().Item(3)->x(), 12.5);
    EXPECT_EQ(application->Points().Item(3)->Y(), 60);
    // Width 3 and the description come from the type-0 style.
    EXPECT_EQ(application->DrawWidth(), 3);
    EXPECT_EQ(application->Description(), "Application limit");

    const clsLimit* suggested = limits.Item(2); // blanks around the numbers
    EXPECT_EQ(suggested->Points().Item(1)->x(), -20);
    EXPECT_EQ(suggested->Points().Item(1)->Y(), 30);
    // Style 4, colour 65280, width 2, "H suggested" and hidden all match type 9's row in
    // LimitStylesOfEveryType.
    EXPECT_EQ(suggested->LimitType(), 9);
    EXPECT_EQ(suggested->DrawStyle(), 4);
    EXPECT_EQ(suggested->Color(), 65280);
    EXPECT_EQ(suggested->DrawWidth(), 2);
    EXPECT_EQ(suggested->Description(), "H suggested");
    EXPECT_EQ(suggested->Caption(), "");
    EXPECT_FALSE(suggested->Visible());

    const clsLimit* other = limits.Item(3);
    // Type 20 lies beyond the style table and gets the same style as type 15: style 0, colour 0,
    // width 2, no description, visible.
    EXPECT_EQ(other->LimitType(), 20);
    EXPECT_EQ(other->DrawStyle(), 0);
    EXPECT_EQ(other->Color(), 0);
    EXPECT_EQ(other->DrawWidth(), 2);
    EXPECT_EQ(other->Description(), "");
    EXPECT_TRUE(other->Visible());
    EXPECT_EQ(other->Points().Item(1)->x(), 1.5);
    EXPECT_EQ(other->Points().Item(2)->Y(), 40);

    const clsLimit* oil = limits.Item(4); // a third number is ignored
    EXPECT_EQ(oil->Points().Item(1)->x(), -10);
    EXPECT_EQ(oil->Points().Item(1)->Y(), 40);
    // This colour is the one the style table gives type 2.
    EXPECT_EQ(oil->Color(), 16745092);
    // The corners span all four limits: leftmost x -40, rightmost x 12.5.
    EXPECT_EQ(c.limits().getLeftPoint()->x(), -40);
    EXPECT_EQ(c.limits().getRightPoint()->x(), 12.5);
}

TEST_F(LoaderTest, EnvelopeNumbersUseAPointWhateverTheLocale)
{
    // With a comma as the user's separator, envelope texts are still read with a point, so 12.5
    // and 1.5 come out whole.
    const SeparatorGuard guard(',');
    clsCompressor c;
    ASSERT_TRUE(load(c, "KVT-A", "J21"));
    EXPECT_EQ(c.limits().Item(1)->Points().Item(3)->x(), 12.5);
    EXPECT_EQ(c.limits().Item(3)->Points().Item(1)->x(), 1.5);
}

TEST_F(LoaderTest, LimitStylesOfEveryType)
{
    // type, style, colour, width, description, caption, visible
    const struct {
        int type, style, color, width;
        const char* description;
        const char* caption;
        bool visible;
    } cases[] = {
        {-1, 1, 255, 2, "Over limit", "", true},         {0, 0, 0, 3, "Application limit", "", true},
        {1, 0, 33535, 2, "Iniection limit", "", true},    {2, 0, 16745092, 2, "Oil cooling limit", "", true},
        {3, 0, 16711935, 2, "Motor Small limit", "", true}, {4, 2, 8421504, 2, "", "25%", true},
        {5, 4, 8421504, 2, "", "50%", true},              {6, 2, 8421504, 2, "", "75%", true},
        {7, 0, 49152, 2, "Oil Filter", "", true},         {8, 4, 65535, 2, "H only", "", false},
        {9, 4, 65280, 2, "H suggested", "", false},       {10, 4, 16711680, 2, "S Suggested", "", false},
        {11, 0, 231, 2, "", "", true},                    {12, 0, 7273, 2, "50Hz", "50Hz", true},
        {13, 0, 7273, 2, "60Hz", "60Hz", true},           {14, 0, 1234, 2, "70Hz", "70Hz", true},
        {15, 0, 0, 2, "", "", true},
    };
    for (const auto& c : cases) {
        clsLimit limit;
        limit.setDescription("kept");
        limit.setVisible(true);
        // Style, colour, width, caption and visibility are always overwritten. The description is
        // overwritten only when the table gives one, except for type 11, whose empty description
        // clears the "kept" text.
        applyLimitStyle(limit, c.type);
        EXPECT_EQ(limit.DrawStyle(), c.style) << c.type;
        EXPECT_EQ(limit.Color(), c.color) << c.type;
        EXPECT_EQ(limit.DrawWidth(), c.width) << c.type;
        EXPECT_EQ(limit.Description(), QString(c.description).isEmpty() && c.type != 11 ? "kept" : c.description)
            << c.type;
        EXPECT_EQ(limit.Caption(), c.caption) << c.type;
        EXPECT_EQ(limit.Visible(), c.visible) << c.type;
    }
}

TEST_F(LoaderTest, SixtyHertzScalesCapacityAndPowerExceptForSpeedRows)
{
    clsCompressor scaled;
    // 3.1 becomes 3.72, 1 becomes 1.2 and power 2 becomes 2.4. The superheat coefficient, Lra1,
    // the motor coefficient and FLA stay as in the 50 Hz row.
    ASSERT_TRUE(load(scaled, "KVT-A", "J21", 60));
    // The decimal products, not the binary ones (3.3 * 1.2 is 3.9599999999999995 in binary).
    EXPECT_EQ(coefficients(scaled.PolynomialQ0()),
              (std::vector<double>{3.96, 0.01476, 6.66, -0.00252, 3.72, 0, 0, 0, 0, 1.2}));
    EXPECT_EQ(coefficients(scaled.polynomialPta()),
              (std::vector<double>{6.66, -0.00252, 3.96, 0.01476, 0, 0, 0, 0, 0, 2.4}));
    EXPECT_EQ(scaled.PolynomialSh().c(9), 3.3);
    EXPECT_EQ(scaled.Motor().Hz(), 60);
    EXPECT_EQ(scaled.Motor().Lra1(), 100); // from the 50 Hz row
    EXPECT_EQ(scaled.Motor().c(1), 1.5);
    EXPECT_EQ(scaled.Fla(), 30);

    for (const char* model : {"D10", "D11"}) { // series DNR-H and dnr-h
        clsCompressor speedRows;
        ASSERT_TRUE(load(speedRows, "DNR-H", model, 60, 1450));
        // Speed-row series get no 1.2 factor at 60 Hz, yet the motor still reports 60 Hz.
        EXPECT_EQ(speedRows.PolynomialQ0().c(1), 14.5) << model;
        EXPECT_EQ(speedRows.polynomialPta().c(1), 4.5) << model;
        EXPECT_EQ(speedRows.Motor().Hz(), 60) << model;
    }
}

TEST_F(LoaderTest, RowsFollowTheCapacityStepOrTheMotorSpeed)
{
    // KVT-A rows follow the capacity step, and DNR-H rows follow the speed. A step or speed
    // without rows leaves all coefficients at zero.
    const struct {
        const char* serie;
        const char* model;
        int rpm;
        std::uint8_t load;
        double q0, pta;
    } cases[] = {
        {"KVT-A", "J21", 1450, 50, 1.65, 2.7},
        {"KVT-A", "J21", 1450, 75, 0, 0}, // no rows: zero coefficients
        {"DNR-H", "D10", 1450, 50, 14.5, 4.5},
        {"DNR-H", "D10", 2900, 100, 29, 9},
        {"DNR-H", "D10", 960, 100, 0, 0},
    };
    for (const auto& c : cases) {
        clsCompressor compressor;
        ASSERT_TRUE(load(compressor, c.serie, c.model, 50, c.rpm, -1, false, c.load));
        EXPECT_EQ(compressor.PolynomialQ0().c(1), c.q0) << c.model << " " << c.rpm << " " << int(c.load);
        EXPECT_EQ(compressor.polynomialPta().c(1), c.pta) << c.model << " " << c.rpm << " " << int(c.load);
        // Load records the step asked for even when no row matched.
        EXPECT_EQ(compressor.PolynomialQ0().Load(), c.load);
        EXPECT_EQ(compressor.polynomialPta().Load(), c.load);
    }
}

TEST_F(LoaderTest, MotorChoice)
{
    // Motor size -1 takes the catalogue's default, 0 the small motor and 1 the full one. Fla is
    // the chosen motor's current (22 small, 30 full) and Fla2 stays 22. isStandard is true only
    // for the default motor. J21 has one motor, so any size gives the full motor.
    const struct {
        const char* model;
        int motorSize;
        double fla;
        int motorType;
        bool isStandard;
        int motorId;
    } cases[] = {
        {"J21", 0, 30, 1, true, 1},   // one motor only: the full one whatever is asked
        {"J30", -1, 22, 0, true, 2},  // small motor by default
        {"J30", 1, 30, 1, false, 1},
        {"J30", 0, 22, 0, true, 2},
        {"J31", -1, 30, 1, true, 1},  // full motor by default
        {"J31", 0, 22, 0, false, 2},
    };
    for (const auto& c : cases) {
        clsCompressor compressor;
        ASSERT_TRUE(load(compressor, c.model == QString("J21") ? "KVT-A" : "KVT-B", c.model, 50, 1450, c.motorSize));
        EXPECT_EQ(compressor.Fla(), c.fla) << c.model << " " << c.motorSize;
        EXPECT_EQ(compressor.Fla2(), 22);
        EXPECT_EQ(compressor.Motor().MotorType(), c.motorType) << c.model << " " << c.motorSize;
        EXPECT_EQ(compressor.Motor().isStandard(), c.isStandard) << c.model << " " << c.motorSize;
        EXPECT_EQ(compressor.Motor().ID(), c.motorId) << c.model << " " << c.motorSize;
    }
    // Null catalogue fields come back empty: nominal power, sequence (hence the double dash in the
    // key) and VI. The superheat name reads "-" and Sh reads 0.
    clsCompressor small;
    ASSERT_TRUE(load(small, "KVT-B", "J30"));
    EXPECT_EQ(small.Motor().NominalPower(), ""); // Null
    EXPECT_EQ(small.Key(), "R134a-KVT-B--J30"); // Null sequence
    EXPECT_EQ(small.VI(), "");
    EXPECT_EQ(small.PolynomialSh().Name(), "-");
    EXPECT_EQ(small.PolynomialSh().Sh(), 0);
}

TEST_F(LoaderTest, EconomizedEnvelopeAndOilCoolingLimit)
{
    clsCompressor economized;
    ASSERT_TRUE(load(economized, "KVT-A", "J21", 50, 1450, -1, true));
    // With the economizer, the oil cooling limit becomes 100 and the envelope is a single limit
    // starting at x -30.
    EXPECT_EQ(economized.OilCoolingLimit(), 100);
    ASSERT_EQ(economized.limits().Count(), 1);
    EXPECT_EQ(economized.limits().Item(1)->Points().Item(1)->x(), -30);

    clsCompressor nullKey; // a Null economized envelope key is queried as the empty key
    ASSERT_TRUE(load(nullKey, "KVT-B", "J30", 50, 1450, -1, true));
    ASSERT_EQ(nullKey.limits().Count(), 1);
    EXPECT_EQ(nullKey.limits().Item(1)->LimitType(), 7);
}

TEST_F(LoaderTest, FaultyCatalogueDataNameCompressorTableAndColumn)
{
    const struct {
        const char* model;
        QChar separator;
        QStringList words;
    } cases[] = {
        {"NULLFLA", '.', {"\"NULLFLA\"", "tCompressors", "fFla", "Null"}},
        {"COMMA", '.', {"\"COMMA\"", "tCompressors", "fCtsca", "\"1,5\" is not a number"}},
        {"EMPTYCURVE", '.', {"tLimits", "L-EMPTY", "fPoints", "no points"}},
        {"TRAILING", '.', {"tLimits", "L-TRAILING", "fPoints", "no second number"}},
        {"NULLCURVE", '.', {"tLimits", "fPoints", "Null"}},
    };
    // Each message must name the model or curve key, the table, the column and the problem.
    for (const auto& c : cases) {
        const SeparatorGuard guard(c.separator);
        clsCompressor compressor;
        try {
            load(compressor, "X", c.model, 50, 1450, -1, false, 100, "BAD");
            ADD_FAILURE() << c.model << " loaded";
        } catch (const CatalogueError& error) {
            for (const QString& word : c.words)
                EXPECT_TRUE(error.message().contains(word)) << error.message().toStdString() << " lacks "
                                                            << word.toStdString();
        }
    }
    // A number held as text reads in the user's notation.
    const SeparatorGuard guard(',');
    clsCompressor comma;
    // Under a comma separator the same row loads and "1,5" reads as 1.5, so the earlier failure
    // depends on the separator.
    ASSERT_TRUE(load(comma, "X", "COMMA", 50, 1450, -1, false, 100, "BAD"));
    EXPECT_EQ(comma.ctsca(), 1.5f);
}

TEST(NullToDefault, TextOfAValueOrTheDefault)
{
    const SeparatorGuard guard(',');
    // A null QVariant gives the default and an empty string stays empty. A double is written with
    // the user's separator ("2,5"), and an integer as plain digits.
    EXPECT_EQ(NullToDefault(QVariant(), "-"), "-");
    EXPECT_EQ(NullToDefault(QVariant(QStringLiteral("")), "-"), "");
    EXPECT_EQ(NullToDefault(QVariant(2.5), "-"), "2,5");
    EXPECT_EQ(NullToDefault(QVariant(qlonglong(7)), "-"), "7");
    EXPECT_EQ(NullToDefault(QVariant(QStringLiteral("15 kW")), ""), "15 kW");
}

} // namespace
