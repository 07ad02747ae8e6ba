#include "shell/WheelForwarding.h"

#include "shell/SelectionWindow.h"

#include <QApplication>
#include <QWheelEvent>

WheelForwarding::WheelForwarding(QWidget& mainWindow, ActiveWindow activeWindow)
    : QObject(&mainWindow), mainWindow_(&mainWindow), activeWindow_(std::move(activeWindow))
{
    setObjectName(QStringLiteral("WheelForwarding"));
    qApp->installEventFilter(this);
}

WheelForwarding::~WheelForwarding()
{
    qApp->removeEventFilter(this);
}

bool WheelForwarding::isPropagationOfLast(QWidget* receiver, const QWheelEvent& wheel) const
{
    if (!lastReceiver_ || wheel.globalPosition() != lastGlobalPosition_ || wheel.angleDelta() != lastAngleDelta_
        || wheel.timestamp() != lastTimestamp_)
        return false;
    for (QWidget* w = lastReceiver_->parentWidget(); w; w = w->parentWidget()) {
        if (w == receiver)
            return true;
    }
    return false;
}

bool WheelForwarding::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType() || !mainWindow_)
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != mainWindow_)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // Qt moves the vertical distance into the horizontal one while Alt is held.
    if (wheel->angleDelta().y() == 0)
        return false;
    const bool propagation = isPropagationOfLast(receiver, *wheel);
    lastReceiver_ = receiver;
    lastGlobalPosition_ = wheel->globalPosition();
    lastAngleDelta_ = wheel->angleDelta();
    lastTimestamp_ = wheel->timestamp();
    if (!propagation)
        DispatchWheel(accumulator_.add(wheel->angleDelta().y()));
    return false;
}

void WheelForwarding::DispatchWheel(qint16 notches)
{
    if (SelectionWindow* window = activeWindow_ ? activeWindow_() : nullptr)
        window->WheelMoved(notches);
}

void HookWheel(QWidget& mainWindow, WheelForwarding::ActiveWindow activeWindow)
{
    UnhookWheel(mainWindow);
    new WheelForwarding(mainWindow, std::move(activeWindow));
}

void UnhookWheel(QWidget& mainWindow)
{
    delete mainWindow.findChild<WheelForwarding*>(QString(), Qt::FindDirectChildrenOnly);
}
