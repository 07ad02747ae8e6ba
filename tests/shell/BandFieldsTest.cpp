#include "tests/shell/MainWindowTestBase.h"

#include "controls/AdvanceText.h"
#include "controls/ctlCombo.h"
#include "shell/BandLayout.h"
#include "tests/support/VirtualXServer.h"

#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <functional>

namespace {

TEST(BandLayoutTest, DropDownPlacement)
{
    const struct {
        BandField field;
        DropDownPlacement expected;
    } cases[] = {
        // The unit field (caption hidden): 160 right of its left edge.
        {{2760, 0, 255, false, 1005, 870, 225}, {2920, 300, 1125}},
        // The group-by field adds its caption width.
        {{5160, 0, 255, true, 795, 1860, 225}, {6115, 300, 2115}},
        {{0, 45, 300, false, 0, 0, 0}, {160, 390, 30}},
    };
    for (const auto& c : cases) {
        const DropDownPlacement got = dropDownPlacement(c.field, 30);
        EXPECT_EQ(got.left, c.expected.left);
        EXPECT_EQ(got.top, c.expected.top);
        EXPECT_EQ(got.width, c.expected.width);
    }
}

TEST(BandLayoutTest, FirstBandSteps)
{
    const struct {
        Band1Sizes sizes;
        Band1Layout expected;
    } cases[] = {
        {{2700, 330, 1095, 255, 915, 13125, 2175}, {0, 38, 2730, 3825, 38, 4740, 10940}},
        // Halves of odd sizes go to the even neighbour before the division.
        {{2700, 345, 1095, 270, 915, 13125, 2175}, {0, 37, 2730, 3825, 37, 4740, 10940}},
        {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 30, 30, 0, 30, -10}},
    };
    for (const auto& c : cases) {
        const Band1Layout got = layoutBand1(c.sizes);
        EXPECT_EQ(got.toolbar0Left, c.expected.toolbar0Left);
        EXPECT_EQ(got.unitsTop, c.expected.unitsTop);
        EXPECT_EQ(got.unitsLeft, c.expected.unitsLeft);
        EXPECT_EQ(got.toolbar1Left, c.expected.toolbar1Left);
        EXPECT_EQ(got.groupByTop, c.expected.groupByTop);
        EXPECT_EQ(got.groupByLeft, c.expected.groupByLeft);
        EXPECT_EQ(got.alphaLeft, c.expected.alphaLeft);
    }
}

using BandFieldsTest = MainWindowTestBase;

TEST_F(BandFieldsTest, DropDownOpensUnderItsFieldOneClickAfterAChoiceAndTogglesWhileOpen)
{
    AdvanceText& units = *main->cmbmeasureunits();
    ctlCombo& list = *main->ctlCombo1();
    const auto clickButton = [](AdvanceText& field) { QTest::mouseClick(field.buttonPart(), Qt::LeftButton); };
    main->resize(1200, 800);
    main->show();
    // A press moves the keyboard only in the active window, where the user clicks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    main->enableMeasureUnits(true); // as an open selection window does
    EXPECT_FALSE(list.isVisibleTo(main.get()));

    clickButton(units);
    EXPECT_TRUE(list.isVisibleTo(main.get()));
    EXPECT_EQ(list.Tag(), "cmbmeasureunits");
    EXPECT_EQ(list.Height(), 495);
    EXPECT_EQ(list.Width(), units.TextWidth() + units.ButtonWidth() + 30);
    EXPECT_EQ(list.list()->count(), 2);

    QTest::keyClick(list.list(), Qt::Key_Down);
    clickButton(units); // the same field closes the open list with nothing chosen
    EXPECT_FALSE(list.isVisibleTo(main.get()));
    EXPECT_EQ(list.Tag(), "");
    EXPECT_EQ(units.Key(), "0");
    EXPECT_EQ(units.TextText(), "SI");

    clickButton(units);
    QTest::keyClick(list.list(), Qt::Key_Down);
    QTest::keyClick(list.list(), Qt::Key_Return);
    EXPECT_FALSE(list.isVisibleTo(main.get()));
    EXPECT_EQ(units.Key(), "1");
    EXPECT_EQ(units.TextText(), "English");
    clickButton(units); // after a choice one click opens it again
    EXPECT_TRUE(list.isVisibleTo(main.get()));
    main->CmbBox(*main->cmbGroupBy()); // the other field opens at once
    EXPECT_TRUE(list.isVisibleTo(main.get()));
    EXPECT_EQ(list.Tag(), "cmbGroupBy");
}

// The control that had the keyboard before the list opened is gone, or hidden, when the list
// closes: the keyboard goes to the active selection window's field home, not on to the tab strip.
TEST_F(BandFieldsTest, WithoutItsControlTheKeyboardGoesToTheActiveWindowsFieldHome)
{
    main->resize(1200, 800);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->enableMeasureUnits(true); // as a real selection window does
    FakeSelectionWindow& window = *this->window("Selection1");
    auto* home = new QLineEdit(&window);
    window.layout()->addWidget(home);
    home->show();
    window.home = home;
    const struct {
        const char* what;
        std::function<void(QWidget*)> away;
    } cases[] = {
        {"deleted", [](QWidget* control) { delete control; }},
        {"hidden", [](QWidget* control) { control->hide(); }},
    };
    for (const auto& c : cases) {
        auto* control = new QLineEdit(&window);
        window.layout()->addWidget(control);
        control->show();
        control->setFocus();
        ASSERT_TRUE(control->hasFocus()) << c.what;
        QTest::mouseClick(main->cmbmeasureunits()->buttonPart(), Qt::LeftButton);
        ASSERT_TRUE(main->ctlCombo1()->list()->hasFocus()) << c.what;
        c.away(control);
        QTest::keyClick(main->ctlCombo1()->list(), Qt::Key_Escape);
        EXPECT_FALSE(main->ctlCombo1()->isVisibleTo(main.get())) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), home) << c.what;
    }
}

// A user's click reaches the program as an X server delivers it, its press with the focus change
// that the press causes, then its release: the clicks are made with the server's own mouse, by a
// program of its own on an X server of the test's own.
TEST(BandListOnX11, TheButtonOfAnOpenListClosesItWithNothingChosenAndAChoiceLeavesItOneClickFromOpening)
{
    VirtualXServer server;
    if (!server.unavailable.isEmpty())
        GTEST_SKIP() << server.unavailable.toStdString();
    expectCleanRun(server, QStringLiteral(BAND_LIST_CLICKS), 300000);
}

TEST_F(BandFieldsTest, UnitKeySwitchesTabAndConvertsOnlyOnAnotherUnit)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->TabStrip()->setCurrentIndex(0);
    log.clear();
    main->setMeasureUnitsKey("0"); // Selection1's unit: no conversion
    EXPECT_EQ(main->activeSelectionWindow(), window("Selection1"));
    EXPECT_TRUE(log.filter("MeasureUnits").isEmpty());
    EXPECT_EQ(main->cmbmeasureunits()->TextText(), "SI");
    main->setMeasureUnitsKey("1");
    EXPECT_EQ(log.filter("MeasureUnits"), QStringList({"Selection1 MeasureUnits(1,true)"}));
    EXPECT_EQ(main->cmbmeasureunits()->TextText(), "English");

    // A window that refuses the switch keeps its system, and the field shows it again.
    main->TabStrip()->setCurrentIndex(1);
    window("Selection2")->refusesUnitSwitch = true;
    main->setMeasureUnitsKey("1");
    EXPECT_EQ(main->measureUnitsKey(), "0");
    EXPECT_EQ(main->cmbmeasureunits()->TextText(), "SI");
}

TEST_F(BandFieldsTest, GroupByAlwaysRebuildsTheList)
{
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    log.clear();
    main->cmbGroupBy()->setKey("0");
    main->cmbGroupBy()->setKey("1");
    EXPECT_EQ(log, QStringList({"Selection1 populateLVCPS(0)", "Selection1 populateLVCPS(1)"}));
    EXPECT_EQ(main->cmbGroupBy()->TextText(), oApplication().DictionaryRead("mdimain.cmbgroupby.item01"));
    EXPECT_EQ(main->groupByKey(), "1");
}

} // namespace
