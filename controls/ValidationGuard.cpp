#include "controls/ValidationGuard.h"

#include "controls/ControlBase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>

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

bool ValidationGuard::focusedControlLetsGo(QWidget* destination)
{
    if (validating_)
        return true;
    ControlBase* control = controlOf(QApplication::focusWidget());
    if (!control || (destination && isInside(destination, control)))
        return true;
    validating_ = true;
    bool cancel = false;
    control->validateBeforeLeaving(cancel);
    if (!cancel)
        emit control->Validate(cancel);
    validating_ = false;
    return !cancel;
}

bool ValidationGuard::handleMousePress(QWidget* receiver, const QPointF& position)
{
    // A press travels up to the parents when a child ignores it; only the first delivery counts.
    if (receiver->childAt(position.toPoint()))
        return false;
    QWidget* focus = QApplication::focusWidget();
    ControlBase* control = controlOf(focus);
    if (!control || isInside(receiver, control) || formOf(receiver) != formOf(control))
        return false;
    QWidget* target = clickFocusTarget(receiver);
    if (!target || isInside(target, control))
        return false;
    if (focusedControlLetsGo(target))
        return false;
    swallowedPressReceiver_ = receiver;
    return true;
}

bool ValidationGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (validating_ || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || widget != QApplication::focusWidget())
            return false;
        return !focusedControlLetsGo(nullptr);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return handleMousePress(widget, static_cast<QMouseEvent*>(event)->position());
    case QEvent::MouseButtonRelease:
        if (swallowedPressReceiver_ && widget == swallowedPressReceiver_) {
            swallowedPressReceiver_ = nullptr;
            return true;
        }
        return false;
    default:
        return false;
    }
}
