#pragma once

#include "core/KeyedCollection.h"

#include <QString>

// The members a keyed list of the model offers its callers: items by key or 1-based
// position (nullptr when nothing is there), Exist, Remove (raising CollectionError
// for what is not there), Clear and iteration in order.
template <typename T>
class KeyedList
{
public:
    int Count() const { return items_.count(); }

    T* Item(const QString& key) const { return items_.item(key); }
    T* Item(int position) const { return items_.item(position); }

    void Remove(const QString& key) { items_.remove(key); }
    void Remove(int position) { items_.remove(position); }

    void Clear() { items_.clear(); }

    bool Exist(const QString& key) const { return Item(key) != nullptr; }
    bool Exist(int position) const { return Item(position) != nullptr; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    KeyedCollection<T> items_;
};
