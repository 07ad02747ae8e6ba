/*
 * Classifies who holds the keyboard activation as seen from one program window, and decides from
 * that whether the window takes the activation back after a run. holder asks systemActiveWindow
 * first and falls back to Qt's focus window. It then hands the active id, the asking window's id
 * and the ids of every program window with a platform window to holderOf, whose answer
 * reactivatesAfterRun reads.
 */
#include "shell/ProgramActivation.h"

#include "shell/SystemActiveWindow.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

QList<WId> programWindows()
{
    QList<WId> ids;
    // Only windows that already have a platform window are listed, because winId() on a window
    // without one would create it.
    for (const QWindow* window : QGuiApplication::allWindows()) {
        if (window->handle())
            ids.append(window->winId());
    }
    return ids;
}

} // namespace

namespace ProgramActivation {

ActivationHolder holderOf(WId active, WId window, const QList<WId>& own)
{
    // The order matters: a zero active id is Nobody even when the asking window has no platform
    // window and so has id 0 too.
    if (active == 0)
        return ActivationHolder::Nobody;
    if (active == window)
        return ActivationHolder::Window;
    return own.contains(active) ? ActivationHolder::OwnWindow : ActivationHolder::AnotherProgram;
}

ActivationHolder holder(const QWidget& window)
{
    const QWindow* handle = window.window()->windowHandle();
    // The id stays 0 when the widget has no platform window yet, so asking never creates one.
    const WId id = handle && handle->handle() ? handle->winId() : 0;
    if (const std::optional<WId> active = systemActiveWindow())
        return holderOf(*active, id, programWindows());
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus ? holderOf(focus->winId(), id, programWindows()) : ActivationHolder::AnotherProgram;
}

bool reactivatesAfterRun(bool wasActive, ActivationHolder holder)
{
    return wasActive && (holder == ActivationHolder::OwnWindow || holder == ActivationHolder::Nobody);
}

} // namespace ProgramActivation
