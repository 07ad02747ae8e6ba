#pragma once

#include <QList>
#include <QString>

class QChildEvent;
class QObject;
class QWidget;

// The controls placed inside a control, in the order they were added. Qt reorders
// children() when one is raised, so the order is kept here from the child events.
// A control's own parts are not among them.
class ContainedControls
{
public:
    void track(const QChildEvent& event);
    QList<QWidget*> list() const;
    // The first control whose name equals `name` without regard to case; nullptr for "".
    QWidget* find(const QString& name) const;

private:
    QList<QObject*> children_;
};
