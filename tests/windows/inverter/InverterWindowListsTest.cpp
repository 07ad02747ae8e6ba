/*
 * Tests of the inverter window's drop-down lists: which choices hide results already shown, what
 * choosing the same economizer key again restores, how R407C fills the hidden mean temperatures,
 * what a refrigerant change does to the series, and how the lists behave in a short, narrow
 * scrolled pane. Each test opens a new window through the fixture's open() and drives it with
 * choose() and showResults(). The first test also builds a standard frmSelection on the same
 * services, so one table of cases is checked against both windows.
 */
#include "tests/windows/inverter/InverterWindowFixture.h"

#include "controls/Splitter.h"
#include "tests/support/ListsInAScrolledPane.h"
#include "windows/standard/frmSelection.h"

TEST_F(InverterWindowTest, AnotherListChoiceClearsShownResultsInBothWindows)
{
    // Results calculated for other models or another economizer mode belong to no input shown.
    struct Case
    {
        // Names the case in failure messages.
        const char* what;
        // Object name of the list field the case changes.
        const char* list;
        // Key set before the results are shown; it is chosen only when the list does not already
        // hold it.
        const char* from;
        // Key chosen after the results; nullptr takes the first entry after "*" in the list's
        // Tag1.
        const char* to;
        // Whether the results pane must end up hidden.
        bool clears;
    };
    const Case cases[] = {
        {"other models", "lstModels", "*", nullptr, true}, // the list's first model
        {"the same models", "lstModels", "*", "*", false},
        {"economizer off", "cmbEco", "1", "0", true},
        {"economizer on", "cmbEco", "0", "1", true},
        {"the same economizer", "cmbEco", "1", "1", false},
    };
    for (const Case& c : cases) {
        for (const bool inverter : {true, false}) {
            std::unique_ptr<SelectionWindowBase> window;
            if (inverter) {
                window = open();
            } else {
                // The standard window gets the key "Selection2" and series KVT-A, so the cmbEco
                // cases have an economizer to switch.
                window = std::make_unique<frmSelection>(services);
                window->setKey(QStringLiteral("Selection2"));
                choose(*window, QStringLiteral("lstSeries"), QStringLiteral("KVT-A")); // one with economizer
            }
            AdvanceText* list = window->field(QString::fromLatin1(c.list));
            if (list->Key() != QLatin1String(c.from))
                choose(*window, list->Name(), QString::fromLatin1(c.from));
            // Results are shown before the second choice, so a hidden Splitter2 afterwards can
            // only come from that choice.
            showResults(*window, 2, true);
            // Tag1 holds "key|text" pairs joined by ';'. For "*|ALL;PQM-GB 1|PQM-GB 1", section 1
            // is "PQM-GB 1|PQM-GB 1" and its part before '|' is "PQM-GB 1".
            const QString to = c.to ? QString::fromLatin1(c.to) : list->Tag1().section(';', 1, 1).section('|', 0, 0);
            choose(*window, list->Name(), to);
            // A hidden Splitter2 is taken as "results cleared"; the same key chosen again must
            // leave it shown.
            EXPECT_EQ(window->Splitter2()->isHidden(), c.clears) << c.what << (inverter ? " (inverter)" : " (standard)");
        }
    }
}

TEST_F(InverterWindowTest, TheSameEconomizerKeyReappliesItsValueFieldAndLayout)
{
    auto window = open();
    AdvanceText* economizer = window->field(QStringLiteral("txtEco"));
    choose(*window, QStringLiteral("cmbEco"), QStringLiteral("2"));
    EXPECT_FALSE(economizer->isHidden());
    // The field is hidden, its unit caption is blanked and cmbEco is narrowed here, so the second
    // choice of "2" has to restore all three.
    economizer->hide();
    economizer->setUnitCaptionText(QString());
    window->field(QStringLiteral("cmbEco"))->setWidth(100);
    choose(*window, QStringLiteral("cmbEco"), QStringLiteral("2"));
    EXPECT_FALSE(economizer->isHidden());
    EXPECT_EQ(economizer->UnitCaptionText(), " kW");
    // The width is derived from txtEco's left edge, so the value 100 set above must not survive
    // the relayout.
    EXPECT_EQ(window->field(QStringLiteral("cmbEco"))->Width(), economizer->Left() - 100);
}

TEST_F(InverterWindowTest, R407CRecomputesTheHiddenMeansAndShowsNoMeanField)
{
    auto window = open();
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("PQM-GC"));
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R407C"));
    EXPECT_EQ(window->field(QStringLiteral("lstSeries"))->Key(), "PQM-GC");
    AdvanceText* evaporatingMean = window->field(QStringLiteral("txtTEM"));
    AdvanceText* condensingMean = window->field(QStringLiteral("txtTCM"));
    EXPECT_TRUE(evaporatingMean->isHidden());
    EXPECT_TRUE(condensingMean->isHidden());
    // The glide puts both means a few kelvin below their dew temperatures.
    EXPECT_LT(value(*window, "txtTEM"), 2);
    EXPECT_GT(value(*window, "txtTEM"), -5);
    EXPECT_LT(value(*window, "txtTCM"), 40);
    EXPECT_GT(value(*window, "txtTCM"), 35);
    // Neither lead is added once the means are computed.
    EXPECT_EQ(window->EvaporatingLead, 0);
    EXPECT_EQ(window->CondensingLead, 0);
}

TEST_F(InverterWindowTest, ARefrigerantChangeClearsResultsAndKeepsTheSeriesWhereItCan)
{
    auto window = open();
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("PQM-GD"));
    showResults(*window, 2, true);
    // R134A's pressure, taken for comparison with R404A at the same dew temperature.
    const double evaporatingPressure = value(*window, "txtPE");
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R404A"));
    EXPECT_TRUE(window->Splitter2()->isHidden());
    // The input frame stays shown while only the results are cleared.
    EXPECT_FALSE(window->frame2()->isHidden());
    EXPECT_EQ(window->field(QStringLiteral("lstSeries"))->Key(), "PQM-GB"); // R404A has no PQM-GD
    EXPECT_GT(value(*window, "txtPE"), evaporatingPressure);
    // PQM-GC is chosen before returning to R134A, to check that a series both refrigerants have is
    // kept.
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("PQM-GC"));
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R134A"));
    EXPECT_EQ(window->field(QStringLiteral("lstSeries"))->Key(), "PQM-GC");
}

class InverterListsInAScrolledPaneTest : public InverterWindowTest, protected ListsInAScrolledPane
{
};

TEST_F(InverterListsInAScrolledPaneTest, EveryListOpensWholeInViewBesideItsField)
{
    auto window = open();
    // The window is shrunk so the pane has to scroll and the lists open near its edges.
    makeShortAndNarrow(*window);
    expectEveryListInView(*window, "inverter");
}

TEST_F(InverterListsInAScrolledPaneTest, AScrollOfThePaneClosesAnOpenListWithoutAChoice)
{
    auto window = open();
    makeShortAndNarrow(*window);
    expectAScrollClosesTheList(*window, QStringLiteral("lstSeries"));
}
