#include "controls/AdvanceText.h"
#include "controls/ctlCombo.h"
#include "shell/MDIMain.h"
#include "tests/support/FakeSelectionWindow.h"
#include "tests/support/xserver/XServerProgram.h"

#include <QListWidget>
#include <QTest>

// Clicks the tool band's list fields of the main window, over the program's catalogue, with
// the real mouse of the X server it is given (XTest): the X server, not a test, orders the
// presses, releases and focus changes. Every fault is told on stderr; the exit code is their
// number.
namespace {

// What reached the window and the fields since the last look.
struct Effects
{
    QStringList windowCalls;
    QStringList keyChanges;

    QString take()
    {
        const QString seen = (windowCalls + keyChanges).join(QStringLiteral(", "));
        windowCalls.clear();
        keyChanges.clear();
        return seen;
    }
};

void expectList(const MDIMain& main, bool open, const QString& field, const QString& when)
{
    const ctlCombo& list = *main.ctlCombo1();
    if (list.isVisible() != open)
        fault(when + (open ? QStringLiteral(": the list is closed") : QStringLiteral(": the list is open")));
    else if (open && list.Tag() != field)
        fault(when + QStringLiteral(": the list serves \"") + list.Tag() + QStringLiteral("\", not ") + field);
}

void expectEffects(Effects& effects, const QString& expected, const QString& when)
{
    const QString seen = effects.take();
    if (seen != expected)
        fault(when + QStringLiteral(": \"") + seen + QStringLiteral("\" happened, not \"") + expected + '"');
}

// A list left open by a fault is closed with Esc, which chooses nothing, so that the next case
// starts as a user's would.
void startClosed(RealInput& input, const MDIMain& main, Effects& effects)
{
    if (main.ctlCombo1()->isVisible())
        input.tap("Escape", QStringLiteral("Esc in the list left open"));
    effects.take();
}

// The clicks in a main window over the connected catalogue.
void clickTheBandLists(RealInput& input)
{
    Effects effects;
    MDIMain main;
    main.TimerMenu().stop();
    main.factory().registerKind(SelectionWindow::Standard, [&effects](MainWindowServices& services) {
        return new FakeSelectionWindow(SelectionWindow::Standard, services, effects.windowCalls);
    });
    main.OpenSelectionWindow(SelectionWindow::Standard);
    // As a stored parameter set shows it, and a window with results enables both.
    main.cmbGroupBy()->setVisible(true);
    main.enableMeasureUnits(true);
    main.enableGroupBy(true);
    AdvanceText& units = *main.cmbmeasureunits();
    AdvanceText& groupBy = *main.cmbGroupBy();
    for (AdvanceText* field : {&units, &groupBy})
        QObject::connect(field, &AdvanceText::KeyChange, [&effects, field](QString& key, QString&) {
            effects.keyChanges.append(field->Name() + QStringLiteral(" key ") + key);
        });
    if (!showActive(main, QRect(0, 0, 640, 400)))
        return;
    effects.take();

    // The button of an open list closes it with nothing chosen, also after the keys have moved
    // its mark to another entry.
    input.click(*units.buttonPart(), QStringLiteral("SI, first click"));
    expectList(main, true, units.Name(), QStringLiteral("SI, first click"));
    input.tap("Down", QStringLiteral("Down in SI's list"));
    input.click(*units.buttonPart(), QStringLiteral("SI, second click"));
    expectList(main, false, QString(), QStringLiteral("SI, second click"));
    expectEffects(effects, QString(), QStringLiteral("SI, second click"));
    if (units.Key() != "0" || units.TextText() != "SI")
        fault(QStringLiteral("SI, second click: the field holds key %1, %2").arg(units.Key(), units.TextText()));

    // Closing the group-by list rebuilds nothing.
    startClosed(input, main, effects);
    input.click(*groupBy.buttonPart(), QStringLiteral("Group by, first click"));
    expectList(main, true, groupBy.Name(), QStringLiteral("Group by, first click"));
    input.click(*groupBy.buttonPart(), QStringLiteral("Group by, second click"));
    expectList(main, false, QString(), QStringLiteral("Group by, second click"));
    expectEffects(effects, QString(), QStringLiteral("Group by, second click"));

    // A choice closes the list; one click opens it again.
    startClosed(input, main, effects);
    input.click(*units.buttonPart(), QStringLiteral("SI, opening to choose"));
    expectList(main, true, units.Name(), QStringLiteral("SI, opening to choose"));
    QListWidget& entries = *main.ctlCombo1()->list();
    if (entries.count() == 2) {
        // The other system than the one shown (SI, unless a fault above switched it).
        const int other = units.Key() == "1" ? 0 : 1;
        const QString chosen = entries.item(other)->text() + QStringLiteral(" chosen");
        input.click(*entries.viewport(), entries.visualItemRect(entries.item(other)).center(), chosen);
        expectList(main, false, QString(), chosen);
        const QString switched = QStringLiteral("Selection1 MeasureUnits(%1,true), cmbmeasureunits key %1").arg(other);
        expectEffects(effects, switched, chosen);
    } else {
        fault(QStringLiteral("SI's list holds %1 entries").arg(entries.count()));
    }
    input.click(*units.buttonPart(), QStringLiteral("SI, first click after the choice"));
    expectList(main, true, units.Name(), QStringLiteral("SI, first click after the choice"));
}

} // namespace

int main(int argc, char** argv)
{
    return runWithRealInput(argc, argv, clickTheBandLists);
}
