/*
 * Filters the events of the whole application and picks out the vertical wheel events aimed at
 * widgets of the main window. Each event is counted only once, and its notches go to whatever
 * window the activeWindow callback returns. The filter never consumes an event. HookWheel and
 * UnhookWheel find the instance as a direct child of the main window, and deleting it removes the
 * filter.
 */
#include "shell/WheelForwarding.h"

#include "shell/SelectionWindow.h"

#include <QApplication>
#include <QTimer>
#include <QWheelEvent>

// Parenting to the main window makes the forwarding die with it; the destructor then removes the
// application filter.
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

bool WheelForwarding::isPropagationOfLast(const QWheelEvent& wheel) const
{
    return counting_ && wheel.globalPosition() == lastGlobalPosition_ && wheel.angleDelta() == lastAngleDelta_
           && wheel.timestamp() == lastTimestamp_;
}

bool WheelForwarding::eventFilter(QObject* watched, QEvent* event)
{
    // mainWindow_ is a QPointer, so after the main window is destroyed it reads null and every
    // event passes through untouched.
    if (event->type() != QEvent::Wheel || !watched->isWidgetType() || !mainWindow_)
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != mainWindow_)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // Qt moves the vertical distance into the horizontal one while Alt is held.
    if (wheel->angleDelta().y() == 0)
        return false;
    // A copy that Qt passes on to a parent has the same position, delta and timestamp as the event
    // already counted, so it adds nothing.
    if (isPropagationOfLast(*wheel))
        return false;
    // The same event passed on to parents and scroll bars arrives within this dispatch;
    // the next pass of the event loop ends it.
    counting_ = true;
    lastGlobalPosition_ = wheel->globalPosition();
    lastAngleDelta_ = wheel->angleDelta();
    lastTimestamp_ = wheel->timestamp();
    // A zero-delay single shot clears the flag on the next event-loop pass, after every propagated
    // copy has been delivered.
    QTimer::singleShot(0, this, [this] { counting_ = false; });
    // The accumulator takes the distance even when no window will receive it, so the remainder
    // carries over either way.
    DispatchWheel(accumulator_.add(wheel->angleDelta().y()));
    return false;
}

void WheelForwarding::DispatchWheel(qint16 notches)
{
    // With no callback, or a callback that returns nullptr, the notches are dropped.
    if (SelectionWindow* window = activeWindow_ ? activeWindow_() : nullptr)
        window->WheelMoved(notches);
}

void HookWheel(QWidget& mainWindow, WheelForwarding::ActiveWindow activeWindow)
{
    // Removing the earlier instance first keeps a single filter, so no wheel event is counted
    // twice.
    UnhookWheel(mainWindow);
    new WheelForwarding(mainWindow, std::move(activeWindow));
}

void UnhookWheel(QWidget& mainWindow)
{
    // findChild returns nullptr when none is hooked, and deleting nullptr does nothing.
    delete mainWindow.findChild<WheelForwarding*>(QString(), Qt::FindDirectChildrenOnly);
}
