#include "shell/FocusKeepingSubWindow.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>

FocusKeepingSubWindow::FocusKeepingSubWindow(QWidget* parent) : QMdiSubWindow(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
}

void FocusKeepingSubWindow::followFocus(QWidget* now)
{
    // A pop-up, a dialog or another program holding the keyboard meanwhile changes nothing: the
    // keyboard comes back to where it was.
    if (!now || now->window() != window())
        return;
    // Qt gives the focus on a click to the nearest widget under the pointer that takes one, up
    // to the frame: while the keyboard is in this window, the frame takes none.
    setFocusPolicy(widget() && widget()->isAncestorOf(now) ? Qt::NoFocus : Qt::StrongFocus);
}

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
