/*
 * Tests where the keyboard is after calculation runs, for every Kind the KeyboardRunFixture
 * offers: after runs with results, bursts of F5, aborted runs, runs with no results, keys pressed
 * with no focus widget, and a run during which another window takes the activation. Each case
 * starts from calculatedWindow(kind), drives the window with press, clickInto and mouse clicks,
 * uses duringTheRun to act while the progress window is up, and closes the window before the next
 * case. ShowCounter counts Show events on the progress window, so each run started can be counted.
 */
#include "tests/windows/inverter/KeyboardRunFixture.h"

#include "controls/ctlBtn.h"

#include <QWindow>

#include <memory>

namespace {

// Counts the times a window is shown: the progress window once per run.
class ShowCounter final : public QObject
{
public:
    // Filters the given widget's events from the constructor on. The window must outlive the
    // counter.
    explicit ShowCounter(QWidget& window) { window.installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        // Returning false lets every event, Show included, still reach the window.
        return false;
    }
};

// Where the keyboard is after a run, also after many runs in quick succession: the results
// list after a run with results, whatever started it; where it was after a run without.
class KeyboardAcrossRunsTest : public KeyboardRunFixture
{
protected:
    // A new evaporating dew point typed into its field and calculated with F5: the engine gets it
    // and the results list has the keyboard.
    void typeAndCalculate(SelectionWindowBase& window, Qt::Key digit, double expected)
    {
        clickInto(window, "txtTED");
        // Ctrl+A selects the field's text so the single digit replaces it.
        press(Qt::Key_A, Qt::ControlModifier);
        press(digit);
        press(Qt::Key_F5);
        // Work the run left queued is handled before the focus is checked.
        QCoreApplication::processEvents();
        ASSERT_NE(window.Selection, nullptr);
        // The engine must have received the typed digit as the evaporating dew point.
        EXPECT_EQ(window.Selection->ProjectConditions().TEvaporatingDew(), expected);
        EXPECT_EQ(QApplication::focusWidget(), window.lvCps());
    }

    // The user goes through the results with the arrow keys at once.
    void expectBrowsingByKeys(SelectionWindowBase& window, const std::string& context)
    {
        expectKeyboardOn(window.lvCps(), context);
        press(Qt::Key_Down);
        // Down selects a row only if the list really has the keyboard.
        EXPECT_FALSE(window.lvCps()->selectedItems().isEmpty()) << context;
    }
};

TEST_F(KeyboardAcrossRunsTest, AfterARunWithResultsTheResultsListHasTheKeyboardWhateverStartedIt)
{
    const struct
    {
        const char* start;
        // Starts a run in its own way on a window that already has results.
        std::function<void(SelectionWindowBase&)> run;
    } starts[] = {
        {"F5 from a value field",
         [this](SelectionWindowBase& window) {
             clickInto(window, "txtTCD");
             ASSERT_EQ(QApplication::focusWidget(), textBox(window, "txtTCD"));
             press(Qt::Key_F5);
         }},
        {"F5 from a list field",
         [this](SelectionWindowBase& window) {
             clickInto(window, "lstSeries");
             ASSERT_EQ(QApplication::focusWidget(), textBox(window, "lstSeries"));
             press(Qt::Key_F5);
         }},
        {"F5 from the results list",
         [this](SelectionWindowBase& window) {
             QTreeWidget& list = *window.lvCps();
             // A click at the centre of the first row gives the list the keyboard before F5.
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(0)).center());
             press(Qt::Key_F5);
         }},
        {"a click on Calculate", [](SelectionWindowBase& window) {
             QTest::mouseClick(window.lnkCalculate(), Qt::LeftButton);
         }},
    };
    for (const Kind& kind : Kinds) {
        for (const auto& start : starts) {
            const std::string context = std::string(kind.series) + ", " + start.start;
            SelectionWindowBase& window = calculatedWindow(kind);
            // Each run creates a new Selection, so a changed pointer shows that a run took place.
            const clsSelections* before = window.Selection.get();
            start.run(window);
            QCoreApplication::processEvents();
            ASSERT_NE(window.Selection.get(), before) << context << ": no run";
            ASSERT_GT(window.lvCps()->topLevelItemCount(), 0) << context;
            expectBrowsingByKeys(window, context);
            // Closed so the next case starts from a new calculated window.
            closeWindow(window);
        }
    }
}

TEST_F(KeyboardAcrossRunsTest, AfterABurstOfRunsTheResultsListHasTheKeyboard)
{
    for (const Kind& kind : Kinds) {
        for (const bool fromTheList : {false, true}) {
            const std::string context = std::string(kind.series) + (fromTheList ? ", F5 from the list" : ", F5 from a field");
            SelectionWindowBase& window = calculatedWindow(kind);
            // The window must already have results, so the first-row click below has a row to hit.
            ASSERT_GT(window.lvCps()->topLevelItemCount(), 0) << context;
            if (fromTheList) {
                QTreeWidget& list = *window.lvCps();
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(0)).center());
            }

            frmpG& progress = main->progressWindow();
            // Counts how often the progress window is shown during the burst.
            const ShowCounter runs(progress);
            // Twelve presses; events are handled only after presses 3, 6, 9 and 12. shown == i + 1
            // after each press proves that every press started exactly one run, even with queued
            // events still waiting.
            for (int i = 0; i < 12; ++i) {
                press(Qt::Key_F5);
                // Mostly the next press comes before what the run left queued is handled.
                if (i % 3 == 2)
                    QCoreApplication::processEvents();
                EXPECT_EQ(runs.shown, i + 1) << context << ", press " << i + 1;
            }
            QCoreApplication::processEvents();
            // No progress window may remain after the burst.
            EXPECT_FALSE(progress.isVisible()) << context;
            EXPECT_GT(window.lvCps()->topLevelItemCount(), 0) << context;
            expectBrowsingByKeys(window, context + ", after the burst");

            // After the burst, a typed value must still reach the engine: 3 here.
            typeAndCalculate(window, Qt::Key_3, 3);
            closeWindow(window);
        }
    }
}

TEST_F(KeyboardAcrossRunsTest, AnAbortedRunAndARunWithoutResultsGiveTheFieldItsKeyboardBack)
{
    for (const Kind& kind : Kinds) {
        SelectionWindowBase& window = calculatedWindow(kind);
        frmpG& progress = main->progressWindow();
        // The Abort button is clicked while the run is in progress.
        duringTheRun([&progress] { QTest::mouseClick(progress.btnAbort(), Qt::LeftButton); });
        press(Qt::Key_F5);
        ASSERT_TRUE(window.Selection->isAborted()) << kind.series;
        QCoreApplication::processEvents();
        expectKeyboardOn(textBox(window, "txtTED"), std::string(kind.series) + ", aborted");

        // An unknown model key makes the next run find nothing.
        window.field(QStringLiteral("lstModels"))->setkey(QStringLiteral("NO-SUCH-MODEL"));
        press(Qt::Key_F5);
        ASSERT_EQ(window.Selection->Count(), 0) << kind.series;
        QCoreApplication::processEvents();
        // With no results, the keyboard returns to the field that had it.
        expectKeyboardOn(textBox(window, "txtTED"), std::string(kind.series) + ", nothing found");
        closeWindow(window);
    }
}

TEST_F(KeyboardAcrossRunsTest, AfterAnAbortedRunTheKeyboardIsWhereTheUserHadItAndNeverOnAButton)
{
    const struct
    {
        const char* start;
        // Where the keyboard is after the abort: the field, since the results are gone.
        const char* field;
        std::function<void(SelectionWindowBase&)> run;
    } starts[] = {
        {"F5 from the results list", "txtTED",
         [this](SelectionWindowBase& window) {
             QTreeWidget& list = *window.lvCps();
             // The second row is clicked so the list has a selection and the keyboard when F5 is
             // pressed.
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(1)).center());
             ASSERT_EQ(QApplication::focusWidget(), &list);
             press(Qt::Key_F5);
         }},
        {"F5 from a value field", "txtTCD",
         [this](SelectionWindowBase& window) {
             clickInto(window, "txtTCD");
             // Types 40 over the condensing dew temperature before F5.
             press(Qt::Key_A, Qt::ControlModifier);
             press(Qt::Key_4);
             press(Qt::Key_0);
             press(Qt::Key_F5);
         }},
        {"a click on Calculate", "txtSC",
         [](SelectionWindowBase& window) {
             // txtSC has the keyboard when Calculate is clicked, so the keyboard must return
             // there.
             clickInto(window, "txtSC");
             QTest::mouseClick(window.lnkCalculate(), Qt::LeftButton);
         }},
    };
    for (const Kind& kind : Kinds) {
        for (const auto& start : starts) {
            const std::string context = std::string(kind.series) + ", " + start.start;
            SelectionWindowBase& window = calculatedWindow(kind);
            // Enter aborts the run, as Abort would.
            duringTheRun([this] { press(Qt::Key_Return); });
            start.run(window);
            QCoreApplication::processEvents();
            ASSERT_TRUE(window.Selection->isAborted()) << context;
            expectKeyboardOn(textBox(window, start.field), context);

            // Neither key does anything the user did not point at: no run, no collapsed pane, no
            // value replaced by the blank.
            const clsSelections* aborted = window.Selection.get();
            // Pane width and field value are recorded so the effect of Space and Enter can be
            // measured.
            const int paneWidth = window.Frame1()->width();
            ASSERT_GT(paneWidth, 0) << context;
            AdvanceText& field = *window.field(QString::fromLatin1(start.field));
            const std::optional<double> value = field.numberValue();
            ASSERT_TRUE(value.has_value()) << context;
            // Space and Enter after an abort must start no run, collapse no pane and change no
            // value.
            press(Qt::Key_Space);
            press(Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_EQ(window.Selection.get(), aborted) << context << ": a run started";
            EXPECT_EQ(window.Frame1()->width(), paneWidth) << context << ": the pane collapsed";
            EXPECT_EQ(field.numberValue(), value) << context << ": the value changed";
            expectKeyboardOn(textBox(window, start.field), context + ", after Space and Enter");
            closeWindow(window);
        }
    }
}

TEST_F(KeyboardAcrossRunsTest, KeysWithoutAFocusWidgetGoWhereTheKeyboardWasLast)
{
    for (const Kind& kind : Kinds) {
        SelectionWindowBase& window = calculatedWindow(kind);
        QWidget* box = textBox(window, "txtTED");
        // Selects the field's text, then leaves the program with no focus widget while the main
        // window stays active.
        press(Qt::Key_A, Qt::ControlModifier);
        box->clearFocus();
        ASSERT_EQ(QApplication::focusWidget(), nullptr);
        ASSERT_EQ(QApplication::activeWindow(), main.get());

        press(Qt::Key_6);
        EXPECT_EQ(QApplication::focusWidget(), box) << kind.series;
        // Focus is cleared again, so F5 also arrives with no focus widget.
        box->clearFocus();
        const clsSelections* before = window.Selection.get();
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        ASSERT_NE(window.Selection, nullptr);
        EXPECT_NE(window.Selection.get(), before) << kind.series;
        EXPECT_EQ(window.Selection->ProjectConditions().TEvaporatingDew(), 6) << kind.series;
        expectKeyboardOn(window.lvCps(), kind.series);
        closeWindow(window);
    }
}

TEST_F(KeyboardAcrossRunsTest, ARunLeavesTheActivationWithTheProgramTheUserWentToMeanwhile)
{
    for (const Kind& kind : Kinds) {
        SelectionWindowBase& window = calculatedWindow(kind);
        // For Qt another program's window is no window of its own: the activation leaves them all.
        duringTheRun([] {
            // A bare QWindow, outside every widget window, takes the activation during the run.
            auto elsewhere = std::make_unique<QWindow>();
            elsewhere->show();
            elsewhere->requestActivate();
            QCoreApplication::processEvents();
            // Confirms the other window really took the activation before the run goes on.
            ASSERT_EQ(QGuiApplication::focusWindow(), elsewhere.get());
        });
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        ASSERT_GT(window.lvCps()->topLevelItemCount(), 0) << kind.series;
        // The run does not take the activation back from the other window.
        EXPECT_EQ(QGuiApplication::focusWindow(), nullptr) << kind.series;
        EXPECT_NE(QApplication::activeWindow(), main.get()) << kind.series;
        // Ready for when the user comes back.
        EXPECT_EQ(main->focusWidget(), window.lvCps()) << kind.series;
        // Activates the main window as the user would on coming back, then checks that browsing by
        // keys works at once.
        main->activateWindow();
        QCoreApplication::processEvents();
        expectBrowsingByKeys(window, std::string(kind.series) + ", back in the program");
        closeWindow(window);
    }
}

} // namespace
