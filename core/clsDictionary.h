#pragma once

#include "core/KeyedCollection.h"
#include "core/clsDictionaryEntry.h"

#include <QString>

// The translation dictionary: entries in the order they were added, found by key
// without regard to case or by 1-based position.
class clsDictionary
{
public:
    // A key that is already present raises CollectionError; callers test Exist first.
    clsDictionaryEntry* add(const QString& Name);

    qint32 Count() const { return entries_.count(); }

    // nullptr for a key or position that names nothing.
    clsDictionaryEntry* Item(const QString& key) const { return entries_.item(key); }
    clsDictionaryEntry* Item(int position) const { return entries_.item(position); }

    // A missing key or position raises CollectionError. The others keep their Index.
    void Remove(const QString& key) { entries_.remove(key); }
    void Remove(int position) { entries_.remove(position); }

    void Clear() { entries_.clear(); }

    bool Exist(const QString& key) const { return entries_.exists(key); }
    bool Exist(int position) const { return entries_.item(position) != nullptr; }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    KeyedCollection<clsDictionaryEntry> entries_;
};
