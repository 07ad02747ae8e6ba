#include "shell/FocusKeepingSubWindow.h"

#include "controls/FocusMove.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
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
    // The keyboard is back in the contents, or somewhere else in the program: the frame holds it
    // no more. The menu bar gives it back to the frame, as a pop-up does.
    if (keyboardLent_ && now != this && !qobject_cast<QMenuBar*>(now)) {
        keyboardLent_ = false;
        // It went elsewhere instead of coming back (the next window, Tab): the control hears the
        // leaving it was spared, or it would keep its value unformatted and later hear an entry
        // that follows no leaving.
        if (control_ && now != control_) {
            QFocusEvent left(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(control_, &left);
        }
    }
    // Qt gives the focus on a click to the nearest widget under the pointer that takes one, up
    // to the frame: while the keyboard is in this window, the frame takes none.
    const bool inside = widget() && widget()->isAncestorOf(now);
    setFocusPolicy(inside ? Qt::NoFocus : Qt::StrongFocus);
    // The frame already watches its own widget for Qt's purposes: that watch stays as it is.
    if (!inside || now == widget() || now == control_)
        return;
    if (control_)
        control_->removeEventFilter(this);
    control_ = now;
    control_->installEventFilter(this);
}

bool FocusKeepingSubWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != control_ || (event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn)
        || !isFocusMove(*static_cast<QFocusEvent*>(event)))
        return QMdiSubWindow::eventFilter(watched, event);
    // Qt's keyboard move and size give the frame itself the keyboard (once the focus has left, it
    // is the focus widget already) and give it back to the control when they end. A minimised
    // window takes the keyboard from its hidden contents: that is a move.
    const bool lending = event->type() == QEvent::FocusOut && QApplication::focusWidget() == this && !isMinimized();
    const bool returning = event->type() == QEvent::FocusIn && keyboardLent_;
    if (!lending && !returning)
        return QMdiSubWindow::eventFilter(watched, event);
    keyboardLent_ = lending;
    QFocusEvent popup(event->type(), Qt::PopupFocusReason);
    QCoreApplication::sendEvent(watched, &popup);
    return true;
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
