/*
 * Drives the main window as a user would. It opens standard and inverter selection windows from
 * the start menu, switches between them, calculates with F5 and steps fields with the mouse wheel.
 * The fixture registers both window kinds and lists the main tab strip as key=text pairs. Free
 * helpers compare icons as 16-pixel images and pick the compressor rows out of a results list,
 * leaving out the group rows keyed with '@'. A window closed with Quit leaves the tab strip and
 * the window list only after deferred deletions are processed.
 */
#include "tests/shell/ScriptedDialogRunner.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ShellCatalogue.h"
#include "tests/support/StartMenuTest.h"

#include "controls/AdvanceText.h"
#include "controls/ctlGraph.h"
#include "engine/clsSelections.h"
#include "forms/clsForms.h"
#include "model/clsProjectConditions.h"
#include "shell/ImageList16.h"
#include "shell/MDIMain.h"
#include "shell/frmMenu.h"
#include "windows/common/results/ResultsListRoles.h"
#include "windows/inverter/InverterWindowRegistration.h"
#include "windows/inverter/frmselectionInverter.h"
#include "windows/standard/StandardWindowRegistration.h"
#include "windows/standard/frmSelection.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// The main window with both window kinds registered.
class InverterStartMenuTest : public StartMenuTest
{
protected:
    void registerWindows(MDIMain& mainWindow) override
    {
        registerStandardSelectionWindow(mainWindow.factory(), mainWindow);
        registerInverterSelectionWindow(mainWindow.factory());
    }

    QStringList tabTexts() const
    {
        QStringList texts;
        // Each entry joins a tab's data, which is the window key, and its visible text, as in
        // "Selection2=inverter2".
        for (int i = 0; i < main->TabStrip()->count(); ++i)
            texts.append(main->TabStrip()->tabData(i).toString() + QLatin1Char('=') + main->TabStrip()->tabText(i));
        return texts;
    }
};

QImage imageOf(const QIcon& icon)
{
    // QIcon has no value comparison, so icons are rendered at 16 by 16 and compared as images.
    return icon.pixmap(16, 16).toImage();
}

// The compressor rows of a results list (group rows are keyed "@").
QList<QTreeWidgetItem*> compressorRows(const QTreeWidget& list)
{
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list.topLevelItem(i);
        if (!row->data(0, ResultsListRole::Key).toString().startsWith(QLatin1Char('@')))
            rows.append(row);
    }
    return rows;
}

QStringList texts(const QTreeWidget& list)
{
    QStringList all;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        all.append(list.topLevelItem(i)->text(0));
    return all;
}

} // namespace

TEST_F(InverterStartMenuTest, TheInverterChoiceOpensAMaximisedInverterWindowBesideAStandardOne)
{
    // Choice 1 opens a standard window and choice 2 an inverter window.
    openFromTheStartMenu(1);
    openFromTheStartMenu(2);
    const QList<SelectionWindow*> windows = main->selectionWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_NE(qobject_cast<frmSelection*>(windows[0]), nullptr);
    auto* inverter = qobject_cast<frmselectionInverter*>(windows[1]);
    ASSERT_NE(inverter, nullptr);
    // The second window opened gets the key Selection2 and the description inverter2.
    EXPECT_EQ(inverter->Key(), "Selection2");
    EXPECT_EQ(inverter->Description(), "inverter2");
    EXPECT_EQ(inverter->kind(), SelectionWindow::Inverter);
    EXPECT_TRUE(inverter->isLoaded());
    EXPECT_EQ(tabTexts().size(), 2);
    EXPECT_EQ(tabTexts().at(1), "Selection2=inverter2");
    QMdiSubWindow* sub = main->mdiArea()->subWindowList().at(1);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub);
    EXPECT_EQ(inverter->field(QStringLiteral("lstSeries"))->Key(), "PQM-GB");
    EXPECT_TRUE(main->toolbarButton(QStringLiteral("frameresize"))->isEnabled());
    EXPECT_TRUE(messages.requests.isEmpty());

    inverter->Quit();
    // Quit only schedules the window's deletion; the tab and the list entry go once the deferred
    // deletes run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tabTexts().size(), 1);
    EXPECT_EQ(main->selectionWindows().size(), 1);
}

TEST_F(InverterStartMenuTest, AnEnglishStandardWindowLeftForAnSIInverterWindowLeavesTheFieldOnEnglish)
{
    openFromTheStartMenu(2);
    openFromTheStartMenu(1);
    const QList<SelectionWindow*> windows = main->selectionWindows();
    const QList<QMdiSubWindow*> subs = main->mdiArea()->subWindowList();
    // The second window opened is the standard one here; it alone switches to English.
    windows[1]->MeasureUnits(1, true);
    main->mdiArea()->setActiveSubWindow(subs[0]);
    main->mdiArea()->setActiveSubWindow(subs[1]);
    // The main unit combo keeps "1" whichever window is active, while the inverter window's own
    // unit stays 0.
    EXPECT_EQ(main->cmbmeasureunits()->Key(), "1");
    main->mdiArea()->setActiveSubWindow(subs[0]);
    EXPECT_EQ(main->cmbmeasureunits()->Key(), "1");
    EXPECT_EQ(windows[0]->MeasureUnit(), 0);
    // The first window opened, the inverter, has the key Selection1, and its tab is current again.
    EXPECT_EQ(main->TabStrip()->tabData(main->TabStrip()->currentIndex()).toString(), "Selection1");
}

TEST_F(InverterStartMenuTest, F5SelectsInverterCompressorsAtTheDriveFrequencyAndFillsTheDetailTabs)
{
    openFromTheStartMenu(2);
    auto* window = qobject_cast<frmselectionInverter*>(main->selectionWindows().front());
    ASSERT_NE(window, nullptr);
    AdvanceText* frequency = window->field(QStringLiteral("txtFrequency"));
    // 70 Hz lies within the 20 to 70 bounds, so the field keeps it.
    frequency->setTextValue(70);
    auto* messagesList = window->findChild<QTreeWidget*>(QStringLiteral("lvMessages"));
    auto* polynomials = window->findChild<QTreeWidget*>(QStringLiteral("lvPolynomials"));
    auto* envelope = window->findChild<ctlGraph*>(QStringLiteral("limitgraph"));
    ASSERT_TRUE(messagesList && polynomials && envelope);

    // At 2/40 °C, 70 Hz is beyond PQM-GC's drive range (60 Hz there) and within PQM-GB's.
    for (const char* series : {"PQM-GC", "PQM-GB"}) {
        const bool refused = series == std::string("PQM-GC");
        // The drop-down's choice, without the drop-down: the offscreen MDI area moves its focus.
        window->field(QStringLiteral("lstSeries"))->setKey(QString::fromLatin1(series));
        QApplication::setActiveWindow(main.get());
        frequency->textBox()->setFocus();
        ASSERT_TRUE(frequency->textBox()->hasFocus()) << series;
        // F5 is pressed in the focused frequency box, which starts the calculation.
        QTest::keyClick(frequency->textBox(), Qt::Key_F5);
        ASSERT_GT(window->Selection->Count(), 0) << series;
        EXPECT_EQ(window->Selection->ProjectConditions().InverterFrequency(), 70.0f);
        const QList<QTreeWidgetItem*> rows = compressorRows(*window->lvCps());
        // One compressor row per selected compressor, so every row can be checked below.
        ASSERT_EQ(rows.size(), window->Selection->Count()) << series;
        for (QTreeWidgetItem* row : rows) {
            // A refused compressor carries the ledred icon and an empty second column, and any
            // other row has neither.
            EXPECT_EQ(imageOf(row->icon(0)) == imageOf(ImageList16::icon(QStringLiteral("ledred"))), refused)
                << row->text(0).toStdString();
            // A red row shows no results.
            EXPECT_EQ(row->text(1).isEmpty(), refused) << row->text(0).toStdString();
        }

        window->TabStrip()->setCurrentIndex(0);
        const QRect first = window->lvCps()->visualItemRect(rows.front());
        // The first compressor row is clicked at its centre, and the assertion checks that exactly
        // that row is selected.
        QTest::mouseClick(window->lvCps()->viewport(), Qt::LeftButton, {}, first.center());
        ASSERT_EQ(window->lvCps()->selectedItems(), QList<QTreeWidgetItem*>{rows.front()}) << series;
        // The "<=60 hz" message shows only for the refused series.
        EXPECT_EQ(texts(*messagesList).contains(QStringLiteral("<=60 hz")), refused)
            << texts(*messagesList).join(" | ").toStdString();
        window->TabStrip()->setCurrentIndex(2);
        // Tabs 2 and 4 hold the polynomials and the envelope: every series must show two
        // polynomial rows and a non-empty limit set.
        EXPECT_EQ(polynomials->topLevelItemCount(), 2) << series;
        window->TabStrip()->setCurrentIndex(4);
        EXPECT_GT(envelope->limits().Count(), 0) << series;
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(InverterStartMenuTest, TheMainWindowsWheelStepsTheInverterWindowsFocusedCondition)
{
    openFromTheStartMenu(2);
    auto* window = qobject_cast<frmselectionInverter*>(main->selectionWindows().front());
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(main.get());
    struct Case
    {
        const char* field;
        const char* superheatMode;
        double start;
        int notches;
        double expected;
    };
    // txtTED stands at 2 for the absolute-mode rows.
    const Case cases[] = {
        {"txtTED", "0", 2.0, 3, 2.3},   {"txtTCD", "0", 40, 3, 43},      {"txtSH", "0", 19.95, 1, 20},
        {"txtSH", "0", 0.05, -1, 0},    {"txtSH", "1", 1.95, -1, 2},     {"txtSH", "1", 22.0, 1, 22},
        {"txtSC", "0", 0.05, -1, 0},    {"txtPE", "0", 3, 2, 3.2},       {"txtFrequency", "0", 60, 2, 60},
    };
    for (const Case& c : cases) {
        window->field(QStringLiteral("cmbSh"))->setKey(QString::fromLatin1(c.superheatMode));
        // txtTED is reset to 2 on every case because the absolute-mode superheat rows depend on
        // it.
        window->field(QStringLiteral("txtTED"))->setTextValue(2.0);
        AdvanceText* input = window->field(QString::fromLatin1(c.field));
        input->setTextValue(c.start);
        input->textBox()->setFocus();
        ASSERT_TRUE(input->textBox()->hasFocus()) << c.field;
        // 120 units of vertical angle delta make one wheel notch, and the sign of notches gives
        // the direction.
        auto* wheel = new QWheelEvent(QPointF(5, 5), input->textBox()->mapToGlobal(QPointF(5, 5)), QPoint(),
                                      QPoint(0, 120 * c.notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::postEvent(input->textBox(), wheel);
        // The wheel event is posted and processed at once, so the field's value can be read right
        // after.
        QCoreApplication::processEvents();
        EXPECT_NEAR(input->TextValue().toDouble(), c.expected, 1e-9) << c.field << " " << c.notches;
    }
    // A locked field does not step.
    AdvanceText* subcooling = window->field(QStringLiteral("txtSC"));
    subcooling->setTextValue(5.0);
    subcooling->setLocked(true);
    subcooling->textBox()->setFocus();
    // WheelMoved is called directly on the window; the locked subcooling must keep 5.
    window->WheelMoved(5);
    EXPECT_EQ(subcooling->TextValue().toDouble(), 5);
    EXPECT_TRUE(messages.requests.isEmpty());
}
