#include "controls/ValidationGuard.h"

#include "controls/ControlBase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QWindow>

namespace {

QPointer<ValidationGuard>& installed()
{
    static QPointer<ValidationGuard> guard;
    return guard;
}

bool isInside(const QWidget* widget, const QWidget* control)
{
    return widget == control || control->isAncestorOf(widget);
}

// The form a widget belongs to: its MDI child window, else its top-level window.
const QWidget* formOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w))
            return w;
        if (w->isWindow())
            return w;
    }
    return nullptr;
}

// The widget a click on `widget` would focus: the first ancestor that takes click
// focus, then its focus proxy.
QWidget* clickFocusTarget(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            QWidget* target = w;
            while (target->focusProxy())
                target = target->focusProxy();
            return target;
        }
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// The widget a press on a window reaches, nullptr when `watched` is no window of a widget.
QWidget* widgetUnder(QObject* watched, const QPointF& position)
{
    if (watched->isWidgetType() || !watched->isWindowType())
        return nullptr;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (topLevel->windowHandle() == watched) {
            QWidget* child = topLevel->childAt(position.toPoint());
            return child ? child : topLevel;
        }
    }
    return nullptr;
}

} // namespace

ValidationGuard::ValidationGuard(QObject* parent) : QObject(parent)
{
}

void ValidationGuard::install()
{
    if (installed() || !qApp)
        return;
    installed() = new ValidationGuard(qApp);
    qApp->installEventFilter(installed());
}

ControlBase* ValidationGuard::controlOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        auto* control = qobject_cast<ControlBase*>(w);
        if (control && !ControlBase::isPart(control))
            return control;
        if (!ControlBase::isPart(w))
            return nullptr;
    }
    return nullptr;
}

bool ValidationGuard::moveFocus(QWidget* target)
{
    install();
    if (!installed()->focusedControlLetsGo(target))
        return false;
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

bool ValidationGuard::focusedControlAccepts(const QWidget& scope)
{
    install();
    const ControlBase* control = controlOf(QApplication::focusWidget());
    if (!control || !scope.isAncestorOf(control))
        return true;
    return installed()->focusedControlLetsGo(nullptr);
}

bool ValidationGuard::focusedControlLetsGo(QWidget* destination)
{
    if (validating_)
        return true;
    ControlBase* control = controlOf(QApplication::focusWidget());
    // A move into another form is no move between the controls of this one, which is where
    // validation happens: the field keeps its value for when the user comes back.
    if (!control || (destination && (isInside(destination, control) || formOf(destination) != formOf(control))))
        return true;
    validating_ = true;
    bool cancel = false;
    control->validateBeforeLeaving(cancel);
    if (!cancel)
        emit control->Validate(cancel);
    validating_ = false;
    return !cancel;
}

bool ValidationGuard::handleMousePress(QWidget* receiver)
{
    QWidget* focus = QApplication::focusWidget();
    ControlBase* control = controlOf(focus);
    if (!control || isInside(receiver, control))
        return false;
    QWidget* target = clickFocusTarget(receiver);
    if (!target || isInside(target, control))
        return false;
    return !focusedControlLetsGo(target);
}

bool ValidationGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (validating_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || watched != QApplication::focusWidget())
            return false;
        return !focusedControlLetsGo(nullptr);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Qt gives the focus to the clicked widget before the widget hears of the press, so the
        // press is caught where it reaches the window.
        QWidget* receiver = widgetUnder(watched, static_cast<QMouseEvent*>(event)->position());
        if (!receiver || !handleMousePress(receiver))
            return false;
        swallowedReleaseWindow_ = static_cast<QWindow*>(watched);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (swallowedReleaseWindow_ && watched == swallowedReleaseWindow_) {
            swallowedReleaseWindow_ = nullptr;
            return true;
        }
        return false;
    default:
        return false;
    }
}
