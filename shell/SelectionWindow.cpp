/*
 * Guards closing for every selection window: a close request is refused while frmpG::isAnyLoaded()
 * holds.
 */
#include "shell/SelectionWindow.h"

#include "shell/frmpG.h"

#include <QCloseEvent>

SelectionWindow::SelectionWindow(QWidget* parent) : QWidget(parent) {}

void SelectionWindow::closeEvent(QCloseEvent* event)
{
    if (frmpG::isAnyLoaded()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
