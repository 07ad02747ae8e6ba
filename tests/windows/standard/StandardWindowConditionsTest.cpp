/*
 * Drives a loaded standard selection window through its condition fields: mouse-wheel stepping,
 * typed and coupled saturation values, unit-system switches, range repairs and help text. Each
 * test opens a fresh window from the fixture and acts through field(), WheelMoved, MeasureUnits or
 * real QTest key events. It reads results back as numbers with value() or as raw text. Key events
 * go through QTest so that the window's own change, focus and leave handlers run in the order a
 * user would trigger them. Most tests end by checking that messages.requests holds no message box.
 * One RAII helper alters the catalogue's TEM polynomial only for the test that needs it.
 */
#include "tests/windows/standard/StandardWindowFixture.h"

#include "tests/controls/DecimalSeparator.h"

#include "controls/Container.h"
#include "core/ModuleApplication.h"
#include "core/Numbers.h"
#include "model/SHARED.h"
#include "model/clsRefprop.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include <map>
#include <vector>

TEST_F(StandardWindowTest, TheWheelStepsTheFocusedConditionAndItsCoupling)
{
    auto window = open();
    // Makes the window active so that SetFocus gives a field real focus, which WheelMoved then
    // steps.
    QApplication::setActiveWindow(window.get());
    struct Case
    {
        const char* field;
        double start;
        int notches;
        double expected;
    };
    // The expected values give the step per notch: 0.1 for TED and PE and 1 for TCD. Subcooling
    // and superheat stop at 0, a superheat of 20 does not rise, and zero notches change nothing.
    const Case cases[] = {
        {"txtTED", 2, 1, 2.1},   {"txtTCD", 40, -3, 37},  {"txtSC", 0.05, -1, 0},  {"txtSH", 20, 1, 20},
        {"txtSH", 0.05, -1, 0},  {"txtPE", 3, 2, 3.2},    {"txtPC", 10, 0, 10},
    };
    for (const Case& c : cases) {
        AdvanceText* input = window->field(QString::fromLatin1(c.field));
        input->setTextValue(c.start);
        input->SetFocus();
        window->WheelMoved(c.notches);
        // A tolerance is used instead of equality because a decimal step such as 2 + 0.1 is not
        // exact in binary floating point.
        EXPECT_NEAR(value(*window, c.field), c.expected, 1e-12) << c.field << " " << c.notches;
    }
    // The coupled pressure follows a stepped dew temperature.
    window->field(QStringLiteral("txtTED"))->setTextValue(2.0);
    window->field(QStringLiteral("txtTED"))->SetFocus();
    window->WheelMoved(1);
    // Stepping TED from 2 to 2.1 recalculates PE as the library's R134A pressure at 2.1.
    EXPECT_NEAR(value(*window, "txtPE"), GetRefprop(QStringLiteral("R134A"))->Pressure(2.1, 2), 1e-9);

    // Lists and locked fields do not step.
    window->field(QStringLiteral("cmbEco"))->SetFocus();
    const QString economizer = window->field(QStringLiteral("cmbEco"))->Key();
    window->WheelMoved(5);
    // A list does not respond to the wheel, so five notches leave the economizer's selected key
    // unchanged.
    EXPECT_EQ(window->field(QStringLiteral("cmbEco"))->Key(), economizer);
    AdvanceText* subcooling = window->field(QStringLiteral("txtSC"));
    subcooling->setTextValue(5.0);
    subcooling->setLocked(true);
    subcooling->SetFocus();
    window->WheelMoved(5);
    // The locked subcooling keeps 5 under five notches, although an unlocked field would move.
    EXPECT_EQ(value(*window, "txtSC"), 5);
    // None of the steps, including those stopped at a limit, asked for a message box.
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(StandardWindowTest, AnOutOfRangeSuperheatIsReplacedWithOneMessage)
{
    auto window = open();
    window->field(QStringLiteral("txtSH"))->setTextValue(25.0);
    // Validation replaces the out-of-range 25 with the default 10 and raises exactly one critical
    // message.
    window->gestioneSH(true);
    EXPECT_EQ(value(*window, "txtSH"), 10);
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests[0].text, "SuperHeat value out of range. The default value has been set instead.");
    EXPECT_EQ(messages.requests[0].icon, MessageIcon::Critical);

    // A change of mode repairs silently: absolute suction temperature at TED 2 is 2 to 22.
    window->field(QStringLiteral("txtSH"))->setTextValue(1.0);
    // In mode 1 the superheat is an absolute suction temperature, so 1 is below the range of 2 to
    // 22 at TED 2. It becomes 12, which is 10 above TED, and the message count stays at one.
    choose(*window, QStringLiteral("cmbSh"), QStringLiteral("1"));
    EXPECT_EQ(value(*window, "txtSH"), 12);
    // The unit caption becomes a dictionary-read temperature symbol followed by C.
    EXPECT_EQ(window->field(QStringLiteral("txtSH"))->UnitCaptionText(),
              QStringLiteral(" ") + oApplication().DictionaryRead(QStringLiteral("general.variable03")) + "C");
    EXPECT_EQ(messages.requests.size(), 1);
}

TEST_F(StandardWindowTest, UnitsSwitchToEnglishAndBackToTheSameState)
{
    auto window = open();
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R407C"));
    const char* const fields[] = {"txtTED", "txtTEM", "txtPE", "txtTCD", "txtTCM", "txtPC", "txtSC", "txtSH"};
    std::map<std::string, double> si;
    for (const char* name : fields)
        si[name] = value(*window, name);
    // Converts every condition to English units and records 0 as the previous system.
    window->MeasureUnits(1, true);
    EXPECT_EQ(window->MeasureUnit(), 1);
    EXPECT_EQ(window->PreviousMeasureUnit, 0);
    // Temperatures convert as C × 1.8 + 32, so 2 °C becomes 35.6 °F. Pressures convert as bar ×
    // 14.503773773, which is checked only to 1e-3.
    EXPECT_NEAR(value(*window, "txtTED"), si["txtTED"] * 1.8 + 32, 1e-9);
    EXPECT_NEAR(value(*window, "txtPE"), si["txtPE"] * 14.503773773, 1e-3);
    EXPECT_EQ(window->field(QStringLiteral("txtPC"))->UnitCaptionText(), " psia");
    window->MeasureUnits(0, true);
    // Every field must return to within 1e-6 of its SI value, so the two conversions must be exact
    // inverses with no drift.
    for (const char* name : fields)
        EXPECT_NEAR(value(*window, name), si[name], 1e-6) << name;
    EXPECT_EQ(window->field(QStringLiteral("txtPC"))->UnitCaptionText(), " bar abs");
}

TEST_F(StandardWindowTest, TypingAConditionCouplesItsSide)
{
    auto window = open();
    QApplication::setActiveWindow(window.get());
    AdvanceText* condensingPressure = window->field(QStringLiteral("txtPC"));
    condensingPressure->SetFocus();
    // selectAll followed by keyClicks replaces the text one key at a time, so the change handler
    // runs on "1" and then on "12".
    condensingPressure->textBox()->selectAll();
    QTest::keyClicks(condensingPressure->textBox(), QStringLiteral("12"));
    const std::shared_ptr<clsRefprop> r134a = GetRefprop(QStringLiteral("R134A"));
    // The typed condensing pressure sets the dew temperature that the R134A library gives at 12.
    EXPECT_NEAR(value(*window, "txtTCD"), r134a->Temperature(12, 1, 2), 1e-9);
    // Enter acts and goes no further.
    window->field(QStringLiteral("txtTCD"))->setTextValue(30.0);
    // The hand-set 30 is replaced again by the temperature at 12, because Enter recalculates from
    // the focused pressure.
    QTest::keyClick(condensingPressure->textBox(), Qt::Key_Return);
    EXPECT_NEAR(value(*window, "txtTCD"), r134a->Temperature(12, 1, 2), 1e-9);
    // After the pressure, Tab goes through the pressures.
    EXPECT_FALSE(window->field(QStringLiteral("txtTCD"))->TabStop());
    EXPECT_TRUE(window->field(QStringLiteral("txtPE"))->TabStop());
    // A refrigerant the library cannot evaluate empties the derived fields, without a message
    // while the user types.
    window->field(QStringLiteral("lstRefrigerants"))->setkey(QStringLiteral("R9999'X"));
    const double pressure = value(*window, "txtPC");
    QTest::keyClicks(condensingPressure->textBox(), QStringLiteral("5"));
    // Both condensing temperatures are emptied instead of keeping stale values, while the pressure
    // keeps what was typed.
    EXPECT_EQ(window->field(QStringLiteral("txtTCD"))->TextText(), QString());
    EXPECT_EQ(window->field(QStringLiteral("txtTCM"))->TextText(), QString());
    EXPECT_NE(value(*window, "txtPC"), pressure);
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(StandardWindowTest, OnAFreshWindowTabMovesThroughTheDewTemperatures)
{
    auto window = open();
    QApplication::setActiveWindow(window.get());
    const std::pair<const char*, bool> design[] = {{"txtTED", true}, {"txtTEM", false}, {"txtPE", false},
                                                   {"txtTCD", true}, {"txtTCM", false}, {"txtPC", false}};
    // On a fresh window only the two dew temperatures are tab stops; the mean temperatures and the
    // pressures are skipped.
    for (const auto& [name, tabStop] : design)
        EXPECT_EQ(window->field(QString::fromLatin1(name))->TabStop(), tabStop) << name;

    window->field(QStringLiteral("cmbSh"))->SetFocus();
    // Backtab from cmbSh lands on TCD and then on TED, skipping everything that is not a tab stop.
    // isAncestorOf is used because the focused widget is the field's inner line edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(window->field(QStringLiteral("txtTCD"))->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(window->field(QStringLiteral("txtTED"))->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(StandardWindowTest, SubcoolingAndEconomizerValuesAreRepairedWhenTheFocusLeaves)
{
    const DecimalSeparator point('.');
    auto window = open();
    QApplication::setActiveWindow(window.get());
    // VJ5 gives flags 13, binary 1101, whose bit 0 enables cmbEco, so the economizer entry can be
    // used.
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("VJ5"));
    // Selects the text, types over it and presses Tab so that focus leaves and the leave repair
    // runs, then returns the repaired number.
    const auto leaveWith = [&](const char* name, const QString& typed) {
        AdvanceText* input = window->field(QString::fromLatin1(name));
        input->SetFocus();
        input->textBox()->selectAll();
        QTest::keyClicks(input->textBox(), typed);
        QTest::keyClick(input->textBox(), Qt::Key_Tab);
        return value(*window, name);
    };
    // A negative subcooling of -3 is kept as its magnitude, 3, with no message.
    EXPECT_EQ(leaveWith("txtSC", "-3"), 3);
    const struct {
        const char* mode;
        const char* typed;
        double kept;
    } economizer[] = {{"1", "-2", 2}, {"2", "-4", 4}, {"1", "2.5", 2.5}};
    // In both economizer modes a negative entry keeps its magnitude (-2 becomes 2, -4 becomes 4),
    // and a valid 2.5 stays as typed.
    for (const auto& c : economizer) {
        choose(*window, QStringLiteral("cmbEco"), QString::fromLatin1(c.mode));
        EXPECT_EQ(leaveWith("txtEco", QString::fromLatin1(c.typed)), c.kept) << c.mode << " " << c.typed;
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(StandardWindowTest, ATranslationRefillsTheHelpOnShow)
{
    auto window = open();
    QApplication::setActiveWindow(window.get());
    window->field(QStringLiteral("txtTED"))->SetFocus();
    const QString english = window->rtfHelp()->toPlainText();
    ASSERT_FALSE(english.isEmpty());
    // After the dictionary is repopulated, Traduci must refill the help of the still-focused TED.
    // The help text must differ from the English text and not be empty, and the caption must be
    // the new dictionary entry.
    oApplication().populateDictionary(QStringLiteral("en-EN"), QStringLiteral("it-IT"));
    window->Traduci();
    EXPECT_NE(window->rtfHelp()->toPlainText(), english);
    EXPECT_FALSE(window->rtfHelp()->toPlainText().isEmpty());
    EXPECT_EQ(window->cntframe2()->CaptionText(), oApplication().DictionaryRead("frmselection.help.txtted.caption"));
}

TEST_F(StandardWindowTest, ASwitchThatAValueCannotFollowIsRefusedAndChangesNothing)
{
    const DecimalSeparator point('.');
    auto window = open();
    const QString captionBefore = window->field(QStringLiteral("txtTED"))->UnitCaptionText();
    const double dewBefore = value(*window, "txtTED");
    // A difference scaled by 1.8 and a capacity in Tons alike.
    for (const char* name : {"txtSC", "txtEco"}) {
        const double kept = value(*window, name);
        set(*window, name, 1e308);
        // The whole switch is refused: the unit system, TED's caption and value, and the offending
        // field all stay as they were.
        window->MeasureUnits(1, true);
        EXPECT_EQ(window->MeasureUnit(), 0) << name;
        EXPECT_EQ(window->field(QStringLiteral("txtTED"))->UnitCaptionText(), captionBefore) << name;
        EXPECT_EQ(value(*window, "txtTED"), dewBefore) << name;
        EXPECT_EQ(value(*window, name), 1e308) << name;
        set(*window, name, kept);
    }
    // One message is raised for each refused attempt, so there are two in all. Each has the form
    // caption, value, SI unit, then the fixed sentence.
    ASSERT_EQ(messages.requests.size(), 2);
    EXPECT_EQ(messages.requests[0].text, window->field(QStringLiteral("txtSC"))->CaptionText() + " 1E+308 "
                                             + window->field(QStringLiteral("txtSC"))->UnitCaptionText().trimmed()
                                             + " cannot be converted to English units.");
    // The economizer message takes its caption from cmbEco but its unit from txtEco.
    EXPECT_EQ(messages.requests[1].text, window->field(QStringLiteral("cmbEco"))->CaptionText() + " 1E+308 "
                                             + window->field(QStringLiteral("txtEco"))->UnitCaptionText().trimmed()
                                             + " cannot be converted to English units.");

    // The temperature fields take what the property library takes for some refrigerant, in
    // either system.
    const AdvanceText* dew = window->field(QStringLiteral("txtTED"));
    // The bounds convert like values: -187 × 1.8 + 32 = -304.6 and 376 × 1.8 + 32 = 708.8.
    EXPECT_EQ(numberToText(dew->TextMin()), "-187");
    EXPECT_EQ(numberToText(dew->TextMax()), "376");
    window->MeasureUnits(1, true);
    EXPECT_EQ(numberToText(dew->TextMin()), "-304.6");
    EXPECT_EQ(numberToText(dew->TextMax()), "708.8");
    // The oil-cooling field shares the dew temperature's upper bound in English units.
    EXPECT_EQ(window->field(QStringLiteral("txtOilCooling"))->TextMax(), dew->TextMax());

    // Propane takes the lowest bound; it goes to English and back without a word.
    window->MeasureUnits(0, true);
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R290"));
    set(*window, "txtTED", -187.0);
    window->CalculateSaturation(QStringLiteral("TED"));
    window->MeasureUnits(1, true);
    window->MeasureUnits(0, true);
    EXPECT_EQ(window->MeasureUnit(), 0);
    EXPECT_NEAR(value(*window, "txtTED"), -187, 1e-9);
    // If a third message appears, its text is printed with the failure.
    EXPECT_EQ(messages.requests.size(), 2) << messages.requests.back().text.toStdString();
}

TEST_F(StandardWindowTest, APointTheRefrigerantCannotHaveEmptiesItsPartnersUntilItCan)
{
    auto window = open();
    QApplication::setActiveWindow(window.get());
    AdvanceText* pressure = window->field(QStringLiteral("txtPE"));
    pressure->SetFocus();
    pressure->textBox()->selectAll();
    // The keys arrive one at a time, so the partners are valid at 4 and emptied only once the text
    // reads 45.
    QTest::keyClicks(pressure->textBox(), QStringLiteral("45")); // above R134a's critical 40.6 bar
    EXPECT_EQ(window->field(QStringLiteral("txtTED"))->TextText(), QString());
    EXPECT_EQ(window->field(QStringLiteral("txtTEM"))->TextText(), QString());
    // Backspace leaves 4 bar, which is valid again, so TED comes back as the library temperature
    // at 4.
    QTest::keyClick(pressure->textBox(), Qt::Key_Backspace);
    EXPECT_NEAR(value(*window, "txtTED"), GetRefprop(QStringLiteral("R134A"))->Temperature(4, 1, 2), 1e-9);
    EXPECT_TRUE(messages.requests.isEmpty());
}

namespace {

// A mean evaporating temperature whose dew temperature follows the condenser's liquid (the
// catalogue's R407C polynomials give 0 whatever the point), while it lives.
class MeanFollowsTheLiquid
{
public:
    // Sets coefficients 2 and 3 of the global TEM polynomial for as long as this object lives.
    MeanFollowsTheLiquid()
    {
        oPolynomialTEM().setC(2, 1);
        oPolynomialTEM().setC(3, 0.01);
    }
    // Restores the saved polynomial on destruction. Copying is deleted so that exactly one
    // instance restores it.
    ~MeanFollowsTheLiquid() { oPolynomialTEM() = kept_; }
    MeanFollowsTheLiquid(const MeanFollowsTheLiquid&) = delete;
    MeanFollowsTheLiquid& operator=(const MeanFollowsTheLiquid&) = delete;

private:
    // Initialised before the constructor body runs, so it captures the polynomial as it was before
    // the setC calls.
    clsPolynomial kept_ = oPolynomialTEM();
};

} // namespace

TEST_F(StandardWindowTest, WhatFollowsARefusedOrEmptiedCondensingValueIsEmptyUntilItIsValidAgain)
{
    // R407C's evaporating side follows the condensing pressure from its entry typed last: with
    // the dew temperature the mean follows, with the mean the dew temperature and the pressure.
    const MeanFollowsTheLiquid polynomial;
    auto window = open();
    QApplication::setActiveWindow(window.get());
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R407C"));
    const auto typeInto = [&window](const char* name, const QString& text) {
        AdvanceText* input = window->field(QString::fromLatin1(name));
        input->SetFocus();
        input->textBox()->selectAll();
        QTest::keyClicks(input->textBox(), text);
    };
    const auto text = [&window](const char* name) { return window->field(QString::fromLatin1(name))->TextText(); };
    QLineEdit* condensingPressure = window->field(QStringLiteral("txtPC"))->textBox();
    const struct
    {
        const char* entry;
        const char* typed;
        std::vector<const char*> following;
    } leads[] = {{"txtTED", "-40", {"txtTEM"}}, {"txtTEM", "-43", {"txtTED", "txtPE"}}};
    // Every lead starts from the same condensing dew temperature of 65.
    typeInto("txtTCD", QStringLiteral("65"));
    for (const auto& lead : leads) {
        typeInto(lead.entry, QString::fromLatin1(lead.typed));
        const auto followingTexts = [&] {
            QStringList texts;
            for (const char* name : lead.following)
                texts << text(name);
            return texts;
        };
        const QStringList atDew65 = followingTexts();
        ASSERT_FALSE(atDew65.contains(QString())) << lead.entry;

        // Key by key: 6 bar is a point of its own, 60 bar is above R407C's critical pressure.
        typeInto("txtPC", QStringLiteral("6"));
        const QString entry = text(lead.entry);
        const QStringList at6Bar = followingTexts();
        ASSERT_FALSE(at6Bar.contains(QString())) << lead.entry;
        ASSERT_NE(at6Bar, atDew65) << lead.entry;
        if (QLatin1String(lead.entry) == QLatin1String("txtTED")) {
            // The liquid at the bubble point of 6 bar, subcooled, throttled to the evaporating pressure.
            const std::shared_ptr<clsRefprop> r407c = GetRefprop(QStringLiteral("R407C"));
            const double bubble = r407c->Temperature(6, PropertyCode::Pressure, 1);
            const double h =
                r407c->Enthalpy(bubble - value(*window, "txtSC"), PropertyCode::Temperature, 6, PropertyCode::Pressure);
            const double inlet =
                r407c->Temperature(h, PropertyCode::Enthalpy, 2, value(*window, "txtPE"), PropertyCode::Pressure);
            // The expected mean is the average of the throttled liquid's inlet temperature and the
            // typed dew temperature of -40, that is (inlet + (-40)) / 2.
            EXPECT_NEAR(value(*window, "txtTEM"), (inlet - 40) / 2, 1e-9);
        }
        // Appending 0 makes the pressure 60 bar, so both condensing temperatures and every
        // follower are emptied, while the lead keeps its text.
        QTest::keyClicks(condensingPressure, QStringLiteral("0"));
        for (const char* name : {"txtTCD", "txtTCM"})
            EXPECT_EQ(text(name), QString()) << lead.entry << " " << name;
        EXPECT_EQ(followingTexts(), QStringList(lead.following.size(), QString())) << lead.entry;
        EXPECT_EQ(text(lead.entry), entry);

        // Typed again, emptied, refused once more and left for a valid condensing temperature
        // (an empty field cannot be left).
        QTest::keyClick(condensingPressure, Qt::Key_Backspace);
        EXPECT_EQ(followingTexts(), at6Bar) << lead.entry;
        QTest::keyClick(condensingPressure, Qt::Key_Backspace);
        EXPECT_EQ(followingTexts(), QStringList(lead.following.size(), QString())) << lead.entry;
        QTest::keyClicks(condensingPressure, QStringLiteral("60"));
        EXPECT_EQ(followingTexts(), QStringList(lead.following.size(), QString())) << lead.entry;
        typeInto("txtTCD", QStringLiteral("65"));
        EXPECT_EQ(followingTexts(), atDew65) << lead.entry;
        EXPECT_EQ(text(lead.entry), entry);
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}
