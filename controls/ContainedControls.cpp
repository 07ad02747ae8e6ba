/*
 * Tracks the widget children in the order their add events arrive, ignores repeated adds and drops
 * a child when it is removed. list() leaves out children that ControlBase::isPart reports as
 * parts, and find() searches that list without regard to case.
 */
#include "controls/ContainedControls.h"

#include "controls/ControlBase.h"

#include <QChildEvent>

void ContainedControls::track(const QChildEvent& event)
{
    if (event.added() && event.child()->isWidgetType() && !children_.contains(event.child()))
        children_.append(event.child());
    else if (event.removed())
        children_.removeAll(event.child());
}

QList<QWidget*> ContainedControls::list() const
{
    QList<QWidget*> result;
    for (QObject* child : children_) {
        // track only appends objects that are widgets, so this cast holds.
        auto* widget = static_cast<QWidget*>(child);
        if (!ControlBase::isPart(widget))
            result.append(widget);
    }
    return result;
}

QWidget* ContainedControls::find(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (QWidget* control : list()) {
        if (control->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    }
    return nullptr;
}
