#pragma once

#include "shell/WheelAccumulator.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

class QWidget;
class SelectionWindow;

// The mouse-wheel forwarding of the main window: every wheel event that reaches a
// widget of the main window is counted once (an application filter sees it again at
// each parent and scroll bar it is passed on to) and its whole notches go to the active selection
// window's WheelMoved, also when they are 0. The event itself goes on unchanged.
class WheelForwarding final : public QObject
{
    Q_OBJECT

public:
    using ActiveWindow = std::function<SelectionWindow*()>;

    WheelForwarding(QWidget& mainWindow, ActiveWindow activeWindow);
    ~WheelForwarding() override;

    const WheelAccumulator& accumulator() const { return accumulator_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DispatchWheel(qint16 notches);
    bool isPropagationOfLast(const class QWheelEvent& wheel) const;

    QPointer<QWidget> mainWindow_;
    ActiveWindow activeWindow_;
    WheelAccumulator accumulator_;

    bool counting_ = false;
    QPointF lastGlobalPosition_;
    QPoint lastAngleDelta_;
    quint64 lastTimestamp_ = 0;
};

// Installs the forwarding for the main window (replacing any earlier one) and removes it.
void HookWheel(QWidget& mainWindow, WheelForwarding::ActiveWindow activeWindow);
void UnhookWheel(QWidget& mainWindow);
