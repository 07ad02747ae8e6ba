#pragma once

#include "core/KeyedCollection.h"
#include "model/clsVariable.h"

#include <QString>

// A compressor's result values by symbol, in the order they were last added. Symbols
// are compared without regard to case: one stage writes "Qeco", another reads "qeco".
class clsVariables
{
public:
    // Adding a symbol that exists replaces it and moves it to the end.
    void add(const QString& vName, const Variant& vValue, const QString& vDescription = QString(),
             const QString& vUnitMeasuretext = QString(), const QString& Tag = QString());

    // The first item whose tag matches without regard to case, or nullptr.
    clsVariable* getFromTag(const QString& value) const;

    int Count() const { return items_.count(); }

    // By symbol or 1-based position; nullptr when nothing is there.
    clsVariable* Item(const QString& key) const { return items_.item(key); }
    clsVariable* Item(int position) const { return items_.item(position); }

    // Removing what is not there raises CollectionError.
    void Remove(const QString& key) { items_.remove(key); }
    void Remove(int position) { items_.remove(position); }

    void Clear() { items_.clear(); }

    bool Exist(const QString& key) const { return Item(key) != nullptr; }
    bool Exist(int position) const { return Item(position) != nullptr; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    KeyedCollection<clsVariable> items_;
};
