#include "tests/support/SelectionWindowDriving.h"
#include "tests/support/SelectionWindowsTest.h"

#include "controls/ctlBtn.h"
#include "core/ModuleApplication.h"
#include "engine/clsSelections.h"
#include "model/clsProjectConditions.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

// Counts the times a window is shown: the progress window once per run.
class ShowCounter final : public QObject
{
public:
    explicit ShowCounter(QWidget& window) { window.installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

// Calculations in quick succession from the keyboard, in both windows: F5 presses one after the
// other, the next one often before the program has handled what the last run left queued. Keys
// and clicks reach the main window as the system delivers them, never a widget directly.
class KeyboardAcrossRunsTest : public SelectionWindowsTest, protected SelectionWindowDriving
{
protected:
    struct Kind
    {
        qint32 kind;
        const char* series;
    };
    static constexpr Kind Kinds[] = {{SelectionWindow::Standard, "DNR-H"}, {SelectionWindow::Inverter, "PQM-GD"}};

    SelectionWindowBase& calculatedWindow(const Kind& kind)
    {
        SelectionWindowBase& window = openSelectionWindow(kind.kind);
        choose(window, QStringLiteral("lstRefrigerants"), QStringLiteral("R134A"));
        choose(window, QStringLiteral("lstSeries"), QString::fromLatin1(kind.series));
        clickInto(window, "txtTED");
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        return window;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(main->windowHandle(), key, modifiers);
    }

    void clickInto(SelectionWindowBase& window, const char* name)
    {
        QTest::mouseClick(window.field(QString::fromLatin1(name))->textBox(), Qt::LeftButton);
    }

    // A new evaporating dew point typed into its field and calculated with F5: the engine gets it.
    void typeAndCalculate(SelectionWindowBase& window, Qt::Key digit, double expected)
    {
        clickInto(window, "txtTED");
        press(Qt::Key_A, Qt::ControlModifier);
        press(digit);
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        ASSERT_NE(window.Selection, nullptr);
        EXPECT_EQ(window.Selection->ProjectConditions().TEvaporatingDew(), expected);
        EXPECT_EQ(QApplication::focusWidget(), window.field(QStringLiteral("txtTED"))->textBox());
    }

    void expectKeyboardOn(QWidget* widget, const std::string& context)
    {
        EXPECT_EQ(QApplication::activeWindow(), main.get()) << context;
        EXPECT_EQ(QApplication::focusWidget(), widget) << context;
    }
};

TEST_F(KeyboardAcrossRunsTest, AfterABurstOfRunsTheKeyboardIsWhereTheUserHadIt)
{
    for (const Kind& kind : Kinds) {
        for (const bool fromTheList : {false, true}) {
            const std::string context = std::string(kind.series) + (fromTheList ? ", F5 from the list" : ", F5 from a field");
            SelectionWindowBase& window = calculatedWindow(kind);
            ASSERT_GT(window.lvCps()->topLevelItemCount(), 0) << context;
            QWidget* start = window.field(QStringLiteral("txtTED"))->textBox();
            if (fromTheList) {
                QTreeWidget& list = *window.lvCps();
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(0)).center());
                start = &list;
            }
            expectKeyboardOn(start, context + ", before");

            frmpG& progress = main->progressWindow();
            const ShowCounter runs(progress);
            for (int i = 0; i < 12; ++i) {
                press(Qt::Key_F5);
                // Mostly the next press comes before what the run left queued is handled.
                if (i % 3 == 2)
                    QCoreApplication::processEvents();
                EXPECT_EQ(runs.shown, i + 1) << context << ", press " << i + 1;
            }
            QCoreApplication::processEvents();
            EXPECT_FALSE(progress.isVisible()) << context;
            EXPECT_GT(window.lvCps()->topLevelItemCount(), 0) << context;
            expectKeyboardOn(start, context + ", after the burst");

            typeAndCalculate(window, Qt::Key_3, 3);
            window.Quit();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(KeyboardAcrossRunsTest, AnAbortedRunAndARunWithoutResultsGiveTheFieldItsKeyboardBack)
{
    for (const Kind& kind : Kinds) {
        SelectionWindowBase& window = calculatedWindow(kind);
        QWidget* box = window.field(QStringLiteral("txtTED"))->textBox();
        frmpG& progress = main->progressWindow();
        const QMetaObject::Connection abort = QObject::connect(progress.pg(), &QProgressBar::valueChanged, [&](int percent) {
            if (percent > 0)
                QTest::mouseClick(progress.btnAbort(), Qt::LeftButton);
        });
        press(Qt::Key_F5);
        QObject::disconnect(abort);
        ASSERT_TRUE(window.Selection->isAborted()) << kind.series;
        QCoreApplication::processEvents();
        expectKeyboardOn(box, std::string(kind.series) + ", aborted");

        window.field(QStringLiteral("lstModels"))->setkey(QStringLiteral("NO-SUCH-MODEL"));
        press(Qt::Key_F5);
        ASSERT_EQ(window.Selection->Count(), 0) << kind.series;
        QCoreApplication::processEvents();
        expectKeyboardOn(box, std::string(kind.series) + ", nothing found");
        window.Quit();
        QCoreApplication::processEvents();
    }
}

TEST_F(KeyboardAcrossRunsTest, KeysWithoutAFocusWidgetGoWhereTheKeyboardWasLast)
{
    for (const Kind& kind : Kinds) {
        SelectionWindowBase& window = calculatedWindow(kind);
        QWidget* box = window.field(QStringLiteral("txtTED"))->textBox();
        press(Qt::Key_A, Qt::ControlModifier);
        box->clearFocus();
        ASSERT_EQ(QApplication::focusWidget(), nullptr);
        ASSERT_EQ(QApplication::activeWindow(), main.get());

        press(Qt::Key_6);
        EXPECT_EQ(QApplication::focusWidget(), box) << kind.series;
        box->clearFocus();
        const clsSelections* before = window.Selection.get();
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        ASSERT_NE(window.Selection, nullptr);
        EXPECT_NE(window.Selection.get(), before) << kind.series;
        EXPECT_EQ(window.Selection->ProjectConditions().TEvaporatingDew(), 6) << kind.series;
        expectKeyboardOn(box, kind.series);
        window.Quit();
        QCoreApplication::processEvents();
    }
}

} // namespace
