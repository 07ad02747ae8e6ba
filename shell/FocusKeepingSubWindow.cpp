#include "shell/FocusKeepingSubWindow.h"

#include <QEvent>
#include <QScopedValueRollback>

FocusKeepingSubWindow::FocusKeepingSubWindow(QWidget* parent) : QMdiSubWindow(parent) {}

void FocusKeepingSubWindow::changeEvent(QEvent* event)
{
    // Minimised, the contents are out of sight until the user restores the window: then the
    // focus does move on.
    if (event->type() != QEvent::WindowStateChange || isMinimized()) {
        QMdiSubWindow::changeEvent(event);
        return;
    }
    const QScopedValueRollback<bool> changing(changingState_, true);
    QMdiSubWindow::changeEvent(event);
}

bool FocusKeepingSubWindow::focusNextPrevChild(bool next)
{
    // The frame shows again before anything reads the focus: the field keeps it meanwhile.
    if (changingState_)
        return true;
    return QMdiSubWindow::focusNextPrevChild(next);
}
