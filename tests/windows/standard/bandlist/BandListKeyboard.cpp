#include "controls/AdvanceText.h"
#include "controls/ctlCombo.h"
#include "shell/MDIMain.h"
#include "tests/support/xserver/XServerProgram.h"
#include "windows/common/base/SelectionWindowBase.h"
#include "windows/standard/StandardWindowRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <functional>

// Where the keyboard is after the tool band's list closes, in a standard selection window over
// the program's catalogue, with the real mouse and keys of the X server it is given (XTest): the
// X server, not a test, orders the presses, releases and focus changes. Every fault is told on
// stderr; the exit code is their number.
namespace {

bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30000);
}

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("nothing");
    const QWidget* named = focus;
    while (named && named->objectName().isEmpty())
        named = named->parentWidget();
    return QString::fromLatin1(focus->metaObject()->className()) + QStringLiteral(" in ")
           + (named ? named->objectName() : QStringLiteral("no named widget"));
}

void expectKeyboardOn(const QWidget& widget, const QString& what, const QString& when)
{
    if (!waitFor([&] { return QApplication::focusWidget() == &widget; }))
        fault(when + QStringLiteral(": the keyboard is on ") + focusName() + QStringLiteral(", not on ") + what);
}

// The tool band and the selection window, as the user works them.
class BandAndWindow
{
public:
    BandAndWindow(RealInput& input, MDIMain& main, const SelectionWindowBase& window)
        : input_(input), main_(main), evaporating_(*window.field(QStringLiteral("txtTED")))
    {
    }

    AdvanceText& evaporating() const { return evaporating_; }

    void openList(AdvanceText& field, const QString& when)
    {
        input_.click(*field.buttonPart(), when + QStringLiteral(": the button"));
        if (!waitFor([&] { return main_.ctlCombo1()->isVisible(); }))
            fault(when + QStringLiteral(": the list did not open"));
    }

    // The entry of the open list with that row, clicked.
    void choose(int row, const QString& when)
    {
        QListWidget& entries = *main_.ctlCombo1()->list();
        if (row >= entries.count()) {
            fault(when + QStringLiteral(": the list holds %1 entries").arg(entries.count()));
            return;
        }
        input_.click(*entries.viewport(), entries.visualItemRect(entries.item(row)).center(), when);
        expectClosed(when);
    }

    void expectClosed(const QString& when)
    {
        if (!waitFor([&] { return !main_.ctlCombo1()->isVisible(); }))
            fault(when + QStringLiteral(": the list is still open"));
    }

    // A digit typed now lands in Evap. dew.
    void expectDigitReachesEvaporating(const QString& when)
    {
        QLineEdit& box = *evaporating_.textBox();
        expectKeyboardOn(box, QStringLiteral("Evap. dew"), when);
        const QString before = box.text();
        input_.tap("0", when + QStringLiteral(", 0 typed"));
        if (!waitFor([&] { return box.text() != before; }))
            fault(when + QStringLiteral(": 0 typed left Evap. dew at \"") + before + '"');
    }

private:
    RealInput& input_;
    MDIMain& main_;
    AdvanceText& evaporating_;
};

void workTheBandLists(RealInput& input)
{
    MDIMain main;
    main.TimerMenu().stop();
    registerStandardSelectionWindow(main.factory(), main);
    if (!showActive(main, QRect(0, 0, 640, 480)))
        return;
    main.OpenSelectionWindow(SelectionWindow::Standard);
    auto* window = qobject_cast<SelectionWindowBase*>(main.activeSelectionWindow());
    if (!window) {
        fault(QStringLiteral("no standard window opened"));
        return;
    }
    BandAndWindow user(input, main, *window);
    AdvanceText& units = *main.cmbmeasureunits();
    QLineEdit& evaporating = *user.evaporating().textBox();

    input.click(evaporating, QStringLiteral("Evap. dew clicked"));
    expectKeyboardOn(evaporating, QStringLiteral("Evap. dew"), QStringLiteral("Evap. dew clicked"));
    input.tap("a", QStringLiteral("Ctrl+A in Evap. dew"), "Control_L");
    input.tap("7", QStringLiteral("7 typed into Evap. dew"));

    // A choice: the typed value was committed when the list took the keyboard, and comes back
    // converted.
    user.openList(units, QStringLiteral("SI's list, to choose English"));
    user.choose(1, QStringLiteral("English chosen"));
    if (units.Key() != "1")
        fault(QStringLiteral("English chosen: the unit field holds key ") + units.Key());
    expectKeyboardOn(evaporating, QStringLiteral("Evap. dew"), QStringLiteral("English chosen"));
    const double fahrenheit = user.evaporating().TextValue().toDouble();
    if (std::abs(fahrenheit - 44.6) > 0.005)
        fault(QStringLiteral("English chosen: Evap. dew shows %1, not 7 °C in °F").arg(evaporating.text()));
    user.expectDigitReachesEvaporating(QStringLiteral("English chosen"));

    // Closed by its own button, and by Escape: nothing chosen.
    user.openList(units, QStringLiteral("English's list, to close by its button"));
    input.click(*units.buttonPart(), QStringLiteral("English's button, second click"));
    user.expectClosed(QStringLiteral("English's button, second click"));
    user.expectDigitReachesEvaporating(QStringLiteral("English's list closed by its button"));

    user.openList(units, QStringLiteral("English's list, to close by Escape"));
    input.tap("Escape", QStringLiteral("Escape in English's list"));
    user.expectClosed(QStringLiteral("Escape in English's list"));
    user.expectDigitReachesEvaporating(QStringLiteral("English's list closed by Escape"));

    // F5 after a choice runs the selection; the results list has the keyboard.
    user.openList(units, QStringLiteral("English's list, to choose SI"));
    user.choose(0, QStringLiteral("SI chosen"));
    expectKeyboardOn(evaporating, QStringLiteral("Evap. dew"), QStringLiteral("SI chosen"));
    input.tap("F5", QStringLiteral("F5 after SI chosen"));
    QTreeWidget& results = *window->lvCps();
    if (!waitFor([&] { return results.isVisible() && results.topLevelItemCount() > 1; })) {
        fault(QStringLiteral("F5 after SI chosen: no results listed"));
        return;
    }
    expectKeyboardOn(results, QStringLiteral("the results list"), QStringLiteral("the run"));

    // Group by after the run: the regrouped rows keep the keyboard, and Down goes through them.
    AdvanceText& groupBy = *main.cmbGroupBy();
    user.openList(groupBy, QStringLiteral("Group by's list"));
    user.choose(1, QStringLiteral("Group by compressor chosen"));
    expectKeyboardOn(results, QStringLiteral("the results list"), QStringLiteral("Group by compressor chosen"));
    const int row = results.indexOfTopLevelItem(results.currentItem());
    input.tap("Down", QStringLiteral("Down in the regrouped results"));
    if (!waitFor([&] { return results.indexOfTopLevelItem(results.currentItem()) == row + 1; }))
        fault(QStringLiteral("Down in the regrouped results: the current row is %1, not %2")
                  .arg(results.indexOfTopLevelItem(results.currentItem()))
                  .arg(row + 1));
}

} // namespace

int main(int argc, char** argv)
{
    return runWithRealInput(argc, argv, workTheBandLists);
}
