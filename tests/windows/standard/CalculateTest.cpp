/*
 * Checks the standard selection window's calculate step, from the key parsers up to the run
 * itself. Two free tests check seriesAndMarket and motorSupply against tables of keys. The
 * CalculateTest fixture opens frmSelection in a chosen units system; the tests fill fields with
 * choose and set, and lnkCalculate_Click runs the selection. Each test then reads what reached the
 * engine through Selection->ProjectConditions(), or what the window, the progress window, the
 * message recorder and the services call log show.
 */
#include "tests/windows/standard/StandardWindowFixture.h"

#include "controls/Splitter.h"
#include "controls/ctlBtn.h"
#include "core/clsDatabase.h"
#include "engine/clsSelections.h"
#include "model/clsProjectConditions.h"
#include "tests/support/QtPrinters.h"
#include "windows/common/inputs/SeriesMarket.h"
#include "windows/standard/MotorSupply.h"

#include <QApplication>
#include <QProgressBar>
#include <QTabBar>
#include <QTreeWidget>

namespace {

TEST(SeriesMarket, VjKeysCarryTheirMarket)
{
    // With the VJ flag set, VJ5 gives series VJ with market 1 and VJ6 gives market 2. KVT-A, a
    // cleared flag or lower-case vj6 keep the key whole with market 0, so the match is
    // case-sensitive.
    const struct { const char* key; bool vj; const char* series; int market; } cases[] = {
        {"VJ5", true, "VJ", 1}, {"VJ6", true, "VJ", 2}, {"KVT-A", true, "KVT-A", 0}, {"VJ6", false, "VJ6", 0}, {"vj6", true, "vj6", 0},
    };
    // Each expectation streams the case's key, so a failure names the row among all the cases
    // walked by one test.
    for (const auto& c : cases) {
        const SeriesMarket result = seriesAndMarket(QString::fromLatin1(c.key), c.vj);
        EXPECT_EQ(result.series, c.series) << c.key;
        EXPECT_EQ(result.market, c.market) << c.key;
    }
}

TEST(MotorSupply, VoltageAndFrequencyEitherSideOfTheUnderscore)
{
    // The key is voltage, underscore, frequency: 400_50 gives 400 V and 50 Hz. A side that is not
    // a number reads as 0 (x_50 gives voltage 0), and so does a missing side (400 gives 0 Hz); the
    // empty key gives both 0.
    const struct { const char* key; double voltage; int hz; } cases[] = {
        {"400_50", 400, 50}, {"230_50", 230, 50}, {"460_60", 460, 60}, {"380_60", 380, 60},
        {"x_50", 0, 50},     {"400_y", 400, 0},   {"400", 400, 0},     {"", 0, 0},
    };
    for (const auto& c : cases) {
        const MotorSupply supply = motorSupply(QString::fromLatin1(c.key));
        EXPECT_EQ(supply.voltage, c.voltage) << c.key;
        EXPECT_EQ(supply.hz, c.hz) << c.key;
    }
}

class CalculateTest : public CalculatingWindowTest
{
protected:
    // Key "0" is the default units system and "1" the one the English-inputs test uses; each call
    // yields a fresh window owned by the caller.
    std::unique_ptr<frmSelection> openCalculating(const QString& measureUnitsKey = QStringLiteral("0"))
    {
        return open<frmSelection>(measureUnitsKey);
    }
};

TEST_F(CalculateTest, EnglishInputsReachTheEngineInSI)
{
    // Both cases type the same temperatures: 35.6 gives (35.6-32)*5/9 = 2 evaporating dew, 104
    // gives 40 condensing dew, and -9 subcooling is taken as 9, scaled to 5. Superheat 18 as a
    // difference gives 18*5/9 = 10, while 41 as an absolute value gives 5; economizer 18 gives 10
    // in either mode.
    const struct { const char* what; const char* sh; double shValue; const char* eco; double ecoValue;
                   double superheat, economizer; } cases[] = {
        {"difference", "0", 18, "1", 18, 10, 10},
        {"absolute", "1", 41, "0", 18, 5, 10},
    };
    for (const auto& c : cases) {
        // A new window per case keeps one case's choices out of the next.
        auto window = openCalculating(QStringLiteral("1"));
        choose(*window, QStringLiteral("lstSeries"), QStringLiteral("KVT-A")); // a series with economizer
        choose(*window, QStringLiteral("cmbSh"), QString::fromLatin1(c.sh));
        choose(*window, QStringLiteral("cmbEco"), QString::fromLatin1(c.eco));
        set(*window, "txtTED", 35.6);
        set(*window, "txtTCD", 104);
        set(*window, "txtSC", -9);
        set(*window, "txtSH", c.shValue);
        set(*window, "txtEco", c.ecoValue);
        // The handler is called directly and the run has finished when it returns, since the
        // conditions are read straight after.
        window->lnkCalculate_Click();
        const clsProjectConditions& conditions = window->Selection->ProjectConditions();
        EXPECT_NEAR(conditions.TEvaporatingDew(), 2, 1e-9) << c.what;
        EXPECT_NEAR(conditions.TCondensationDew(), 40, 1e-9) << c.what;
        EXPECT_NEAR(conditions.SubCooling(), 5, 1e-9) << c.what;
        EXPECT_NEAR(conditions.SuperHeat(), c.superheat, 1e-9) << c.what;
        // SuperHeatType reaches the engine as the cmbSh key read as a number, 0 or 1.
        EXPECT_EQ(conditions.SuperHeatType(), QString::fromLatin1(c.sh).toInt()) << c.what;
        EXPECT_NEAR(conditions.Eco(), c.economizer, 1e-9) << c.what;
        EXPECT_EQ(value(*window, "txtSC"), 9) << c.what; // made positive in the field
    }
}

TEST_F(CalculateTest, AGivenEconomizerCapacitySurvivesTheUnitSwitch)
{
    // Opened in units "0": the capacity 10 is typed with eco mode 2 before MeasureUnits(1)
    // switches units, and after the run both mode 2 and the value 10 reach the engine unchanged.
    auto window = openCalculating();
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("KVT-A"));
    choose(*window, QStringLiteral("cmbEco"), QStringLiteral("2"));
    set(*window, "txtEco", 10);
    window->MeasureUnits(1);
    window->lnkCalculate_Click();
    EXPECT_EQ(window->Selection->ProjectConditions().EcoCalculateMode(), 2);
    EXPECT_NEAR(window->Selection->ProjectConditions().Eco(), 10, 1e-9);
}

TEST_F(CalculateTest, AValueSIUnitsCannotHoldIsRefusedBeforeTheRunStarts)
{
    auto window = openCalculating(QStringLiteral("1"));
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("KVT-A"));
    choose(*window, QStringLiteral("cmbEco"), QStringLiteral("2"));
    set(*window, "txtEco", 1e308); // Tons, whose kW overflow
    window->lnkCalculate_Click();
    // The refusal comes before any Selection is made, so it stays null, the progress window never
    // loads and export is never enabled.
    EXPECT_EQ(window->Selection, nullptr);
    EXPECT_FALSE(progress.isLoaded());
    ASSERT_EQ(messages.requests.size(), 1);
    // The text is the eco list's caption, then the value written as 1E+308 with its unit, then the
    // refusal.
    EXPECT_EQ(messages.requests[0].text,
              window->field(QStringLiteral("cmbEco"))->CaptionText() + " 1E+308 Tons cannot be converted to SI units.");
    EXPECT_TRUE(services.calls.filter(QStringLiteral("enableToolbarButton(export")).isEmpty());
}

TEST_F(CalculateTest, OptionKeysGiveTheMachineConditions)
{
    // Each list as its series offers it; the others keep their defaults.
    const struct {
        const char* series;
        const char* list;
        const char* key;
        int voltage;
        int hz;
        int rpm;
        int size;
    } cases[] = {
        {"DNR-H", "cmbMotorRPM", "2900", 400, 50, 2900, -1},
        {"KVT-A", "cmbMotorVoltage", "460_60", 460, 60, 1450, -1},
        {"KVT-A", "cmbMotorSize", "0", 400, 50, 1450, 0},
    };
    // Defaults are 400 V, 50 Hz, 1450 rpm and motor size -1; the DNR-H case changes only rpm,
    // 460_60 only voltage and frequency, size key 0 only size. Step capacity 100 and oil-cooling
    // mode 1 hold in every case, as none touches them.
    for (const auto& c : cases) {
        auto window = openCalculating();
        choose(*window, QStringLiteral("lstSeries"), QString::fromLatin1(c.series));
        choose(*window, QString::fromLatin1(c.list), QString::fromLatin1(c.key));
        window->lnkCalculate_Click();
        const clsProjectConditions& conditions = window->Selection->ProjectConditions();
        EXPECT_EQ(conditions.MotorVoltage(), c.voltage) << c.list;
        EXPECT_EQ(conditions.MotorHz(), c.hz) << c.list;
        EXPECT_EQ(conditions.MotorRPM(), c.rpm) << c.list;
        EXPECT_EQ(conditions.StepCapacity(), 100) << c.list;
        EXPECT_EQ(conditions.MotorSize(), c.size) << c.list;
        EXPECT_EQ(conditions.OilCoolingCalculateMode(), 1) << c.list;
    }
}

TEST_F(CalculateTest, ResultsShowTheFirstTabWithTheFocusInTheList)
{
    auto window = openCalculating();
    // Activating the window lets it take the keyboard focus that the focusWidget check reads after
    // the click.
    QApplication::setActiveWindow(window.get());
    // Tab 3 is chosen first, so finding tab 0 after the run shows the run moved it.
    window->TabStrip()->setCurrentIndex(3);
    // A click on Calculate: a run not started from a field gives the list the focus.
    QTest::mouseClick(window->lnkCalculate(), Qt::LeftButton);
    ASSERT_NE(window->Selection, nullptr);
    ASSERT_GT(window->Selection->Count(), 0);
    EXPECT_FALSE(progress.isLoaded());
    EXPECT_TRUE(messages.requests.isEmpty());
    // With results, Splitter2 shows and frame2 is hidden; the nothing-found test below sees frame2
    // shown instead.
    EXPECT_TRUE(window->Splitter2()->isVisible());
    EXPECT_FALSE(window->frame2()->isVisible());
    EXPECT_EQ(window->TabStrip()->currentIndex(), 0);
    EXPECT_EQ(window->focusWidget(), window->lvCps());
    EXPECT_EQ(window->lvCps()->columnWidth(0), 120); // 1800 twips
    // lvSupport holds one entry per result, as many as Selection->Count().
    EXPECT_EQ(window->lvSupport.size(), static_cast<size_t>(window->Selection->Count()));
    for (const char* call : {"enableToolbarButton(frecciaup,1)", "enableToolbarButton(export,1)", "enableGroupBy(1)",
                             "checkMenuItem(mnu_cpspopup_messages,1)"})
        EXPECT_TRUE(services.calls.contains(QString::fromLatin1(call))) << call;
}

TEST_F(CalculateTest, NothingFoundTellsTheUserAndDisablesTheResultCommands)
{
    auto window = openCalculating();
    // A model key that no catalogue row has makes the run find nothing.
    window->field(QStringLiteral("lstModels"))->setkey(QStringLiteral("NO-SUCH-MODEL"));
    // Clearing the log makes the list below exactly the calls the run makes, in order, with the
    // export disable appearing twice.
    services.calls.clear();
    window->lnkCalculate_Click();
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests[0].text, oApplication().DictionaryRead(QStringLiteral("messages.message22")));
    EXPECT_EQ(messages.requests[0].icon, MessageIcon::Information);
    EXPECT_EQ(services.calls, (QStringList{
        "enableToolbarButton(export,0)", "enableToolbarButton(frecciaup,0)", "enableToolbarButton(frecciadown,0)",
        "enableToolbarButton(export,0)", "enableGroupBy(0)", "enableMenuItem(mnu_file_print,0)",
        "enableMenuItem(mnu_file_printpreview,0)", "enableToolbarButton(print,0)", "enableToolbarButton(printpreview,0)",
        "enableMenuItem(mnu_tools_copytoclipboard,0)", "enableToolbarButton(copytoclipboard,0)"}));
    EXPECT_TRUE(window->frame2()->isVisible());
    EXPECT_FALSE(progress.isLoaded());
    // The list is rebuilt even without results: the name column and the shown result columns.
    EXPECT_GT(window->lvCps()->columnCount(), 1);
    EXPECT_EQ(window->lvCps()->topLevelItemCount(), 0);
}

TEST_F(CalculateTest, DuringARunCalculateDoesNothingAndAbortEndsItQuietly)
{
    auto window = openCalculating();
    int reports = 0;
    const clsSelections* running = nullptr;
    // The handler runs inside the first run on each progress change; values of 0 and below are
    // skipped so it acts on the first real report.
    QObject::connect(progress.pg(), &QProgressBar::valueChanged, [&](int percent) {
        if (percent <= 0)
            return;
        ++reports;
        running = window->Selection.get();
        // A second click during the run must leave Selection the same object, then the handler
        // asks for an abort.
        window->lnkCalculate_Click(); // a second F5 while the first runs
        EXPECT_EQ(window->Selection.get(), running);
        setAbortSelection(true);
    });
    window->lnkCalculate_Click();
    // A single report shows the abort set in the handler ended the run before the next progress
    // change.
    EXPECT_EQ(reports, 1);
    // An aborted run keeps its Selection, marked aborted and empty, shows no message and turns
    // group-by off.
    EXPECT_TRUE(window->Selection->isAborted());
    EXPECT_EQ(window->Selection->Count(), 0);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_FALSE(progress.isLoaded());
    EXPECT_TRUE(services.calls.contains(QStringLiteral("enableGroupBy(0)")));
}

TEST_F(CalculateTest, AFailingCatalogueIsToldOnceAndTheWindowStaysUsable)
{
    auto window = openCalculating();
    // With the connection closed the run fails with one message, no progress window, an empty
    // Selection and frame2 shown.
    oDatabase().CloseConnection();
    window->lnkCalculate_Click();
    EXPECT_EQ(messages.requests.size(), 1);
    EXPECT_FALSE(progress.isLoaded());
    EXPECT_EQ(window->Selection->Count(), 0);
    EXPECT_TRUE(window->frame2()->isVisible());

    ASSERT_TRUE(oDatabase().Connect());
    window->lnkCalculate_Click();
    // After reconnecting, the message count stays 1, so the second run adds no message, and it
    // finds results: the failure left the window usable.
    EXPECT_EQ(messages.requests.size(), 1);
    EXPECT_GT(window->Selection->Count(), 0);
}

} // namespace
