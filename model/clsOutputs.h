#pragma once

#include "core/KeyedCollection.h"
#include "model/clsOutput.h"

#include <QString>

#include <cstdint>

// The column definitions of a results list, in order, keyed by their variable symbol.
class clsOutputs
{
public:
    // A key that exists is replaced and moves to the end.
    void add(const QString& Key, const QString& Name, const QString& Description, const QString& UnitMeasure,
             const Variant& value, std::int32_t Visibility);

    // Fills the list from a definition text "key|name|description|unit|visibility;...".
    // An item with fewer than five fields names no column and is skipped.
    void addDefinitions(const QString& definitionList);

    int Count() const { return items_.count(); }
    clsOutput* Item(const QString& key) const { return items_.item(key); }
    clsOutput* Item(int position) const { return items_.item(position); }

    // Removing what is not there raises CollectionError.
    void Remove(const QString& key) { items_.remove(key); }
    void Remove(int position) { items_.remove(position); }

    void Clear() { items_.clear(); }

    bool Exist(const QString& key) const { return Item(key) != nullptr; }
    bool Exist(int position) const { return Item(position) != nullptr; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    KeyedCollection<clsOutput> items_;
};
