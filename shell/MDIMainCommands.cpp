/*
 * Routes tool bar, export and context-menu commands to the selection window in front, and steps
 * its results list up or down a row. Keys are lower-cased before comparing, so case is ignored,
 * and an unknown key does nothing. Print, copy and export commands first run TabStrip_Click so
 * that the window in front is the one whose tab is chosen. callActive then runs the command only
 * when a selection window is active.
 */
#include "shell/MDIMain.h"

#include "shell/SelectionWindow.h"

#include <QTreeWidget>

void MDIMain::onToolbarButton(const QString& key)
{
    const QString k = key.toLower();
    if (k == QLatin1String("newselection")) {
        NewSelection();
    } else if (k == QLatin1String("frameresize")) {
        // The frame follows the button's pressed state as it stands when this handler runs.
        const bool pressed = frameResizeValue();
        callActive([pressed](SelectionWindow& w) { w.CloseFrame(pressed); });
    } else if (k == QLatin1String("frecciaup")) {
        RowStep(-1);
    } else if (k == QLatin1String("frecciadown")) {
        RowStep(1);
    } else if (k == QLatin1String("print")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.PrintReport(false); });
    } else if (k == QLatin1String("printpreview")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.PrintReport(true); });
    } else if (k == QLatin1String("copytoclipboard")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.MnuPopUp(QStringLiteral("copytoclipboard")); });
    } else if (k == QLatin1String("cascade")) {
        // Arrange takes 0 for cascade, 1 for horizontal tiles and 2 for vertical tiles.
        Arrange(0);
    } else if (k == QLatin1String("tilehorizontal")) {
        Arrange(1);
    } else if (k == QLatin1String("tilevertical")) {
        Arrange(2);
    }
}

void MDIMain::onExportItem(const QString& key)
{
    const QString k = key.toLower();
    if (k == QLatin1String("exportcpslist")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.ExportCPS(); });
    } else if (k == QLatin1String("exportcpspolynomials")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.ExportPolynomials(); });
    }
}

void MDIMain::onCpsPopup(QAction* item, const QString& value)
{
    // The windows alone set the marks: a click leaves the mark as it was.
    if (item->isCheckable())
        item->setChecked(!item->isChecked());
    callActive([value](SelectionWindow& w) { w.MnuPopUp(value); });
}

void MDIMain::RowStep(int direction)
{
    SelectionWindow* window = activeSelectionWindow();
    QTreeWidget* list = window ? window->lvCps() : nullptr;
    if (!list)
        return;
    // While it moves, the list takes single selection, so the chosen row replaces the old
    // selection instead of joining it. Extended selection comes back at the end whatever happened.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (QTreeWidgetItem* selected = list->currentItem()) {
        // Positions are 1-based. With the first of five rows current, index is 1 and a step of -1
        // gives target 0, so nothing moves. With the fifth row current, +1 gives 6, which is past
        // the 5 rows. A current item that is not top-level yields -1 + 1 = 0, which fails index >=
        // 1.
        const int index = list->indexOfTopLevelItem(selected) + 1;
        const int target = index + direction;
        if (index >= 1 && target >= 1 && target <= list->topLevelItemCount()) {
            QTreeWidgetItem* chosen = list->topLevelItem(target - 1);
            list->setCurrentItem(chosen);
            chosen->setSelected(true);
            list->scrollToItem(chosen);
            window->PopulateFrame4();
        }
    }
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
}
