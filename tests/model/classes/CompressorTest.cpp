/*
 * Checks a compressor's key, its parts, its two full-load currents, its error state and Clone. The
 * key joins refrigerant, series, sequence and model with dashes. Each part accessor hands back the
 * same object on every call, and only error messages put a compressor in error. filledCompressor
 * sets every field the clone tests look at, so they can show what Clone carries over, what it
 * leaves at defaults, and that the copy shares no part with its source.
 */
#include "model/clsCompressor.h"

#include <gtest/gtest.h>

namespace {

TEST(Compressor, KeyJoinsRefrigerantSeriesSequenceAndModel)
{
    clsCompressor compressor;
    // With nothing set, the key is four empty parts joined by three dashes.
    EXPECT_EQ(compressor.Key(), "---");
    compressor.setRefrigerant("R134A");
    compressor.setSerie("KVT-A");
    compressor.setSequence("010");
    compressor.setModel("J21");
    EXPECT_EQ(compressor.Key(), "R134A-KVT-A-010-J21");
}

TEST(Compressor, PartsAreCreatedOnceOnFirstRead)
{
    clsCompressor compressor;
    // Equal addresses show that each accessor creates its part on the first call and returns that
    // same object afterwards. The Q0 and power polynomials are separate objects.
    EXPECT_EQ(&compressor.Motor(), &compressor.Motor());
    EXPECT_FALSE(compressor.Motor().isValid());
    EXPECT_EQ(&compressor.Variables(), &compressor.Variables());
    EXPECT_EQ(&compressor.limits(), &compressor.limits());
    EXPECT_EQ(&compressor.Messages(), &compressor.Messages());
    EXPECT_EQ(&compressor.PolynomialQ0(), &compressor.PolynomialQ0());
    EXPECT_NE(&compressor.PolynomialQ0(), &compressor.polynomialPta());
    EXPECT_EQ(&compressor.InverterInfo(), &compressor.InverterInfo());

    const clsCompressor& readOnly = compressor;
    // Reading through a const reference yields the same economizer as reading through the
    // non-const one.
    EXPECT_EQ(&readOnly.Economizer(), &compressor.Economizer());
}

TEST(Compressor, FullLoadCurrentsAreKeptApart)
{
    clsCompressor compressor;
    // Fla and Fla2 are separate fields: setting one leaves the other alone.
    compressor.setFla(30);
    compressor.setFla2(22);
    EXPECT_EQ(compressor.Fla2(), 22);
    EXPECT_EQ(compressor.Fla(), 30);
}

TEST(Compressor, InErrorOnlyWithErrorMessages)
{
    clsCompressor compressor;
    EXPECT_FALSE(compressor.isInError());
    // Attention and information messages leave the compressor out of error. The first error
    // message puts it in error.
    compressor.Messages().Attention().add("messages.message03", "messages.message03");
    compressor.Messages().Information().add("messages.message04", "messages.message04");
    EXPECT_FALSE(compressor.isInError());
    compressor.Messages().Error().add("messages.message01", "messages.message01");
    EXPECT_TRUE(compressor.isInError());
}

// Fills the fields Clone should copy as well as some it should not (K value, inverter data, VI, an
// error message). A test can then tell copied data from data left behind.
std::unique_ptr<clsCompressor> filledCompressor()
{
    auto c = std::make_unique<clsCompressor>();
    c->setRefrigerant("R404A");
    c->setSerie("KVT-A");
    c->setSequence("020");
    c->setModel("J30");
    c->setStartMode(2);
    c->setctsca(1.5f);
    c->setHasFullSmallMotor(true);
    c->setIsMotorSmallDefault(true);
    c->setFla(30);
    c->setFla2(22);
    c->setOilCoolingLimit(95);
    c->setVI("2.6");
    c->Economizer().setKForo(1);
    c->Economizer().setKPerdita(2);
    c->Economizer().setSez(3);
    c->KValues().setValue1(-0.5);
    c->InverterInfo().setQ0C1(0.3);
    c->InverterInfo().setViSelected("26");
    // Q0 gets c(i) = i and power gets -i, so a swap between the two would show as a sign flip.
    for (int i = 1; i <= 10; ++i) {
        c->PolynomialQ0().setC(i, i);
        c->polynomialPta().setC(i, -i);
    }
    c->PolynomialQ0().setName("Q");
    c->PolynomialQ0().setLoad(75);
    c->polynomialPta().setName("P");
    c->polynomialPta().setLoad(50);
    for (int i = 1; i <= 9; ++i)
        c->PolynomialSh().setC(i, 0.5 * i);
    c->PolynomialSh().setName("SH");
    c->PolynomialSh().setSh(10);
    clsMotor& m = c->Motor();
    for (int i = 1; i <= 5; ++i)
        m.setC(i, 10 * i);
    m.setHz(60);
    m.setID(7);
    m.setLra1(100);
    m.setLra2(60);
    m.setMotorType(0);
    m.setNominalPower("15 kW");
    m.setPhase(3);
    m.setVoltage(400);
    m.setIsStandard(true);
    // A single limit with points (-40, 20) and (10, 60), its drawing fields all away from their
    // defaults.
    auto l = std::make_shared<clsLimit>();
    l->Points().add(-40, 20);
    l->Points().add(10, 60);
    l->setCaption("50%");
    l->setColor(8421504);
    l->setDescription("d");
    l->setDrawStyle(4);
    l->setDrawWidth(2);
    l->setKey("k");
    l->setName("n");
    l->setLimitType(5);
    l->setVisible(false);
    c->limits().add(l);
    c->Variables().add("Q0", 12.5, "capacity", "KW", "t");
    c->Variables().add("Model", "J30");
    c->Messages().Error().add("messages.message01", "messages.message01");
    return c;
}

TEST(Compressor, CloneCopiesTheListedDataAndNothingElse)
{
    const auto source = filledCompressor();
    const auto copy = source->Clone();

    EXPECT_EQ(copy->Key(), source->Key());
    EXPECT_EQ(copy->StartMode(), 2);
    EXPECT_EQ(copy->ctsca(), 1.5f);
    EXPECT_TRUE(copy->hasFullSmallMotor());
    EXPECT_TRUE(copy->isMotorSmallDefault());
    EXPECT_EQ(copy->Fla(), 30);
    EXPECT_EQ(copy->Fla2(), 22);
    EXPECT_EQ(copy->OilCoolingLimit(), 95);
    EXPECT_EQ(copy->Economizer().KForo(), 1);
    EXPECT_EQ(copy->Economizer().KPerdita(), 2);
    EXPECT_EQ(copy->Economizer().Sez(), 3);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(copy->PolynomialQ0().c(i), i);
        EXPECT_EQ(copy->polynomialPta().c(i), -i);
    }
    EXPECT_EQ(copy->PolynomialQ0().Name(), "Q");
    EXPECT_EQ(copy->PolynomialQ0().Load(), 75);
    EXPECT_EQ(copy->polynomialPta().Name(), "P");
    EXPECT_EQ(copy->polynomialPta().Load(), 50);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(copy->PolynomialSh().c(i), 0.5 * i);
    EXPECT_EQ(copy->PolynomialSh().Name(), "SH");
    EXPECT_EQ(copy->PolynomialSh().Sh(), 10);
    const clsMotor& m = copy->Motor();
    EXPECT_EQ(m.c(5), 50);
    EXPECT_EQ(m.Hz(), 60);
    EXPECT_EQ(m.ID(), 7);
    EXPECT_EQ(m.Lra1(), 100);
    EXPECT_EQ(m.Lra2(), 60);
    EXPECT_EQ(m.MotorType(), 0);
    EXPECT_EQ(m.NominalPower(), "15 kW");
    EXPECT_EQ(m.Phase(), 3);
    EXPECT_EQ(m.Voltage(), 400);
    EXPECT_TRUE(m.isStandard());

    ASSERT_EQ(copy->limits().Count(), 1);
    const clsLimit* l = copy->limits().Item(1);
    // The copy's limit is a new object, not the source's pointer.
    EXPECT_NE(l, source->limits().Item(1));
    EXPECT_EQ(l->Caption(), "50%");
    EXPECT_EQ(l->Color(), 8421504);
    EXPECT_EQ(l->Description(), "d");
    EXPECT_EQ(l->DrawStyle(), 4);
    EXPECT_EQ(l->DrawWidth(), 2);
    EXPECT_EQ(l->Key(), "k");
    EXPECT_EQ(l->Name(), "n");
    EXPECT_EQ(l->LimitType(), 5);
    EXPECT_FALSE(l->Visible());
    EXPECT_EQ(l->Points().Count(), 2);
    EXPECT_EQ(l->RightPoint()->x(), 10);
    // The left corner takes the smallest x and the largest y of the points, so (-40, 20) and (10,
    // 60) give a left corner of (-40, 60). The right corner is (10, 20).
    EXPECT_EQ(copy->limits().getLeftPoint()->Y(), 60);

    ASSERT_EQ(copy->Variables().Count(), 2);
    EXPECT_EQ(copy->Variables().Item(1)->Name(), "Q0");
    EXPECT_EQ(copy->Variables().Item(1)->value(), Variant(12.5));
    EXPECT_EQ(copy->Variables().Item(1)->Description(), "capacity");
    EXPECT_EQ(copy->Variables().Item(1)->UnitMeasuretext(), "KW");
    EXPECT_EQ(copy->Variables().Item(1)->Tag(), "t");
    EXPECT_EQ(copy->Variables().Item(2)->value(), Variant("J30"));

    // Not copied.
    EXPECT_FALSE(copy->isInError());
    // Inverter coefficients, the selected variant, the K value, VI and the inverter flag come back
    // at their defaults. The error message shown just above also stays behind.
    EXPECT_EQ(copy->InverterInfo().Q0C1(), 0);
    EXPECT_EQ(copy->InverterInfo().ViSelected(), "");
    EXPECT_FALSE(copy->KValues().hasValue1());
    EXPECT_EQ(copy->VI(), "");
    EXPECT_FALSE(copy->hasInvert());
}

// Changing the copy (a new variable, an extra limit point, the motor ID, a Q0 coefficient) must
// leave the source exactly as filled. The source also keeps its error and its VI.
TEST(Compressor, CloneSharesNothing)
{
    const auto source = filledCompressor();
    const auto copy = source->Clone();
    copy->Variables().add("COP", 3.1);
    copy->limits().Item(1)->Points().add(50, 50);
    copy->Motor().setID(9);
    copy->PolynomialQ0().setC(1, 99);

    EXPECT_EQ(source->Variables().Count(), 2);
    EXPECT_EQ(source->limits().Item(1)->Points().Count(), 2);
    EXPECT_EQ(source->Motor().ID(), 7);
    EXPECT_EQ(source->PolynomialQ0().c(1), 1);
    EXPECT_TRUE(source->isInError());
    EXPECT_EQ(source->VI(), "2.6");
}

} // namespace
