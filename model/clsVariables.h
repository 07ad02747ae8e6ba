#pragma once

#include "model/KeyedList.h"
#include "model/clsVariable.h"

#include <QString>

// A compressor's result values by symbol, in the order they were last added. Symbols
// are compared without regard to case: one stage writes "Qeco", another reads "qeco".
class clsVariables : public KeyedList<clsVariable>
{
public:
    // Adding a symbol that exists replaces it and moves it to the end.
    void add(const QString& vName, const Variant& vValue, const QString& vDescription = QString(),
             const QString& vUnitMeasuretext = QString(), const QString& Tag = QString());

    // The first item whose tag matches without regard to case, or nullptr.
    clsVariable* getFromTag(const QString& value) const;
};
