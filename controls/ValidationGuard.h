#pragma once

#include <QObject>
#include <QPointer>

class ControlBase;
class QWidget;
class QWindow;

// Qt has no validation step before the focus leaves a widget. This application-wide
// filter supplies it: while the focus is in one of our controls, a Tab or Backtab press,
// a mouse press on another widget of the same form that takes the focus on a click, or
// SetFocus of another control of the same form first runs the control's own validation,
// then the host's Validate. A cancel swallows the event (a press with its release) and
// keeps the focus.
class ValidationGuard final : public QObject
{
    Q_OBJECT

public:
    static void install();
    // The control the focus widget belongs to, nullptr when it is in none of ours.
    static ControlBase* controlOf(QWidget* widget);
    // Validates the focused control, then moves the focus to `target` unless cancelled.
    static bool moveFocus(QWidget* target);
    // Validates the focused control when it lies inside `scope`, as if the focus were leaving
    // it; false when the control keeps the focus.
    static bool focusedControlAccepts(const QWidget& scope);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ValidationGuard(QObject* parent);
    bool focusedControlLetsGo(QWidget* destination);
    bool handleMousePress(QWidget* receiver);

    bool validating_ = false;
    QPointer<QObject> swallowedReleaseWindow_;
};
