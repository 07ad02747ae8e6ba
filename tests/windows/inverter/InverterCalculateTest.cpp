/*
 * Tests how the inverter window's calculate command carries the drive frequency and the other
 * conditions into the selection engine, and how it reports a run with no result or an aborted run.
 * Each test opens a fresh window through the fixture and fills its fields. It then starts a run,
 * either by calling lnkCalculate_Click or by pressing F5, and reads the conditions back from
 * window->Selection. Where a test overrides the user's decimal separator, it drops or scopes that
 * override so later cases start from the user's own setting.
 */
#include "tests/controls/DecimalSeparator.h"
#include "tests/windows/inverter/InverterWindowFixture.h"

#include "controls/FieldNumber.h"
#include "controls/Splitter.h"
#include "core/UserLocale.h"
#include "engine/clsSelections.h"
#include "model/clsProjectConditions.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

namespace {

// A real inverter window with a progress window of its own.
class InverterCalculateTest : public WithProgressWindow<InverterWindowTest>
{
};

} // namespace

TEST_F(InverterCalculateTest, TheFrequencyReachesTheEngineWithinItsBounds)
{
    // One row per case: the decimal separator in force, what the field is set to, the frequency
    // expected in the engine's conditions, and the number the field must show after the run.
    struct Case
    {
        QChar separator;
        QVariant field;
        float sent;
        double fieldAfter;
    };
    // The rows trace the bounds: 15 becomes 20 and 75 becomes 70, while 20, 70 and 52.3 pass
    // unchanged, so the accepted range is 20 to 70. With a comma, "70,5" ends at 70 and "62,5"
    // passes as 62.5.
    const Case cases[] = {
        {'.', 15, 20, 20},       {'.', 75, 70, 70},         {'.', 20, 20, 20},
        {'.', 70, 70, 70},       {'.', 52.3, 52.3f, 52.3},  {',', QStringLiteral("70,5"), 70, 70},
        {',', QStringLiteral("62,5"), 62.5f, 62.5},
    };
    for (const Case& c : cases) {
        // The separator is set before the window is opened, and every case opens its own window.
        overrideUserDecimalSeparator(c.separator);
        auto window = open();
        set(*window, "txtFrequency", c.field);
        window->lnkCalculate_Click();
        // InverterFrequency is compared exactly against a float, which is why sent is float
        // (52.3f) while fieldAfter is a double.
        EXPECT_EQ(window->Selection->ProjectConditions().InverterFrequency(), c.sent) << c.field.toString().toStdString();
        // The field shows what the run sent; a value within the bounds is left as it was.
        EXPECT_EQ(fieldNumberOf(window->field(QStringLiteral("txtFrequency"))->TextValue()), c.fieldAfter)
            << c.field.toString().toStdString();
        // Passing nullopt drops the override, so the next case sets its own separator from a clean
        // state.
        overrideUserDecimalSeparator(std::nullopt);
    }
}

TEST_F(InverterCalculateTest, AFrequencyTypedWithThreeDecimalsAndACommaIsTheOneCalculated)
{
    // The comma stays the decimal separator for every case of this test.
    const DecimalSeparator comma(',');
    for (const auto& [typed, hertz] : {std::pair{"62,125", 62.125}, {"47,525", 47.525}}) {
        // Each value runs twice: once with F5 pressed while the box still has focus, and once
        // after Tab has moved focus away, so the typed text must reach the engine in both states.
        for (const bool leftFirst : {false, true}) {
            auto window = open();
            // The window is made active so that setFocus and the simulated keys reach the box.
            QApplication::setActiveWindow(window.get());
            QLineEdit* box = window->field(QStringLiteral("txtFrequency"))->textBox();
            box->setFocus();
            // Ctrl+A selects the text already in the box, so the typed characters replace it.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::fromLatin1(typed));
            if (leftFirst)
                QTest::keyClick(box, Qt::Key_Tab);
            // F5 goes to whichever widget holds focus: the box itself, or the widget Tab moved to.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            ASSERT_NE(window->Selection, nullptr) << typed;
            // All three decimals must reach the engine: 62,125 must arrive as 62.125f, not as a
            // rounded value.
            EXPECT_EQ(window->Selection->ProjectConditions().InverterFrequency(), static_cast<float>(hertz))
                << typed << " left first: " << leftFirst;
            EXPECT_NEAR(value(*window, "txtFrequency"), hertz, 1e-5) << typed << " left first: " << leftFirst;
        }
    }
    // No case may raise a message request.
    EXPECT_TRUE(messages.requests.isEmpty());
}

// Each field is given in the window's own units. For example, 104 °F is 40 °C, and a difference of
// 18 °F is 10 K. The engine must receive the SI values either way.
TEST_F(InverterCalculateTest, TheRunPassesTheConditionsInSIWithFixedMotorData)
{
    for (const bool english : {false, true}) {
        // The argument picks the unit system; the english flag maps it to "1" and SI to "0".
        auto window = open(english ? QStringLiteral("1") : QStringLiteral("0"));
        // What the motor lists show does not matter.
        window->field(QStringLiteral("cmbMotorVoltage"))->setKey(QStringLiteral("230_50"));
        window->field(QStringLiteral("cmbMotorSize"))->setKey(QStringLiteral("-1"));
        window->field(QStringLiteral("cmbMotorRPM"))->setKey(QStringLiteral("2900"));
        window->field(QStringLiteral("cmbStepCapacity"))->setKey(QStringLiteral("75"));
        set(*window, "txtTCD", english ? 104 : 40);
        set(*window, "txtSH", english ? 18 : 10);
        set(*window, "txtSC", english ? -9 : -5);
        window->lnkCalculate_Click();
        const clsProjectConditions& conditions = window->Selection->ProjectConditions();
        // TEvaporatingDew is expected to be 2 although txtTED is never set, so 2 is the window's
        // starting value. SubCooling is expected as 5 for an entered -5 (or -9 °F).
        EXPECT_NEAR(conditions.TCondensationDew(), 40, 1e-9) << english;
        EXPECT_NEAR(conditions.TEvaporatingDew(), 2, 1e-9) << english;
        EXPECT_NEAR(conditions.SuperHeat(), 10, 1e-9) << english;
        EXPECT_NEAR(conditions.SubCooling(), 5, 1e-9) << english;
        EXPECT_EQ(conditions.InverterFrequency(), 60.0f) << english;
        EXPECT_EQ(conditions.StepCapacity(), 75) << english;
        // The motor size, voltage, frequency and speed checked here (1, 400 V, 50 Hz, 1450 rpm)
        // differ from the keys set above, which is the fixed motor data the test name refers to.
        EXPECT_EQ(conditions.MotorSize(), 1) << english;
        EXPECT_EQ(conditions.MotorVoltage(), 400) << english;
        EXPECT_EQ(conditions.MotorHz(), 50) << english;
        EXPECT_EQ(conditions.MotorRPM(), 1450) << english;
        EXPECT_EQ(window->Selection->Series(), "PQM-GB") << english;
        EXPECT_EQ(window->Selection->Refrigerants(), "R134A") << english;
        EXPECT_GT(window->Selection->Count(), 0) << english;
        // A visible Splitter2 is how these tests recognise that results are shown.
        EXPECT_FALSE(window->Splitter2()->isHidden()) << english;
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(InverterCalculateTest, ResultsLeaveTheDetailTabsHalfThePane)
{
    auto window = open();
    window->lnkCalculate_Click();
    ASSERT_FALSE(window->Splitter2()->isHidden());
    const auto* details = window->findChild<QWidget*>(QStringLiteral("Frame4"));
    ASSERT_NE(details, nullptr);
    // The detail frame must take about half the splitter, with a tolerance of a tenth of the
    // splitter's height.
    EXPECT_NEAR(details->height(), window->Splitter2()->height() / 2, window->Splitter2()->height() / 10);
}

TEST_F(InverterCalculateTest, NoResultTellsOnceAndAnAbortTellsNothing)
{
    auto window = open();
    // A model filter that matches nothing makes the run return no compressors.
    window->field(QStringLiteral("lstModels"))->setkey(QStringLiteral("NO-SUCH-MODEL"));
    window->lnkCalculate_Click();
    EXPECT_EQ(window->Selection->Count(), 0);
    ASSERT_EQ(messages.requests.size(), 1);
    // Exactly one request is expected, carrying the dictionary text for messages.message22, and
    // the results pane stays hidden.
    EXPECT_EQ(messages.requests[0].text, oApplication().DictionaryRead(QStringLiteral("messages.message22")));
    EXPECT_TRUE(window->Splitter2()->isHidden());

    messages.requests.clear();
    // "*" restores a filter that selects compressors, so the abort below has work to interrupt.
    window->field(QStringLiteral("lstModels"))->setkey(QStringLiteral("*"));
    // The progress window's abort button sets the flag the engine tests after each compressor.
    QObject::connect(progress.pg(), &QProgressBar::valueChanged, [](int percent) {
        // The first progress step above zero sets the abort flag. Each later value change sets it
        // again, which has no further effect.
        if (percent > 0)
            setAbortSelection(true);
    });
    window->lnkCalculate_Click();
    EXPECT_TRUE(window->Selection->isAborted());
    EXPECT_EQ(window->Selection->Count(), 0);
    // An aborted run leaves no compressors and raises no message, unlike the empty run above.
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_TRUE(window->Splitter2()->isHidden());
}
