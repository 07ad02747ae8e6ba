/*
 * add builds a clsVariable from its parts and replaces any item of the same name. getFromTag
 * searches the items by tag.
 */
#include "model/clsVariables.h"

#include <memory>

void clsVariables::add(const QString& vName, const Variant& vValue, const QString& vDescription,
                       const QString& vUnitMeasuretext, const QString& Tag)
{
    auto variable = std::make_shared<clsVariable>();
    variable->setName(vName);
    variable->setDescription(vDescription);
    variable->setValue(vValue);
    variable->setUnitMeasuretext(vUnitMeasuretext);
    variable->setTag(Tag);
    items_.replace(std::move(variable), vName);
}

clsVariable* clsVariables::getFromTag(const QString& value) const
{
    // Scans in list order, so when several items share a tag the earliest one wins.
    for (clsVariable* variable : items_) {
        if (variable->Tag().compare(value, Qt::CaseInsensitive) == 0)
            return variable;
    }
    return nullptr;
}
