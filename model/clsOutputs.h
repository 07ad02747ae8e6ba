#pragma once

#include "model/KeyedList.h"
#include "model/clsOutput.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The column definitions of a results list, in order, keyed by their variable symbol.
class clsOutputs : public KeyedList<clsOutput>
{
public:
    // A key that exists is replaced and moves to the end.
    void add(const QString& Key, const QString& Name, const QString& Description, const QString& UnitMeasure,
             const Variant& value, std::int32_t Visibility);

    // Fills the list from a definition text "key|name|description|unit|visibility;...".
    // An item with fewer than five fields names no column and is skipped. An item whose
    // visibility code does not fit 32 bits is a fault of the stored list: it is skipped as
    // well, and the texts of such items are returned for the caller to tell.
    QStringList addDefinitions(const QString& definitionList);
};
