#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

// The collection the program's classes are built on: items kept in insertion order,
// reached by a key compared without regard to case or by a 1-based position.
// A key or position that names nothing yields nullptr instead of failing; adding a
// key twice or removing what is not there is an error the caller sees.
class CollectionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
class KeyedCollection
{
public:
    using Pointer = std::shared_ptr<T>;

private:
    struct Entry
    {
        QString key;
        Pointer item;
    };

public:

    // An empty key adds the item without a key: reachable by position only.
    T* add(Pointer item, const QString& key = QString())
    {
        if (!key.isEmpty()) {
            const QString folded = key.toCaseFolded();
            if (byKey_.contains(folded))
                throw CollectionError("The key \"" + key.toStdString() + "\" is already in the collection.");
            byKey_.insert(folded, item);
        }
        items_.push_back(Entry{key, std::move(item)});
        return items_.back().item.get();
    }

    T* add(const QString& key = QString()) { return add(std::make_shared<T>(), key); }

    T* item(const QString& key) const
    {
        const auto it = byKey_.constFind(key.toCaseFolded());
        return it == byKey_.constEnd() ? nullptr : it.value().get();
    }

    T* item(int position) const
    {
        if (position < 1 || position > count())
            return nullptr;
        return items_[static_cast<size_t>(position - 1)].item.get();
    }

    Pointer shared(const QString& key) const { return byKey_.value(key.toCaseFolded()); }
    Pointer shared(int position) const
    {
        if (position < 1 || position > count())
            return nullptr;
        return items_[static_cast<size_t>(position - 1)].item;
    }

    bool exists(const QString& key) const { return byKey_.contains(key.toCaseFolded()); }

    void remove(const QString& key)
    {
        const QString folded = key.toCaseFolded();
        const auto found = byKey_.find(folded);
        if (found == byKey_.end())
            throw CollectionError("The key \"" + key.toStdString() + "\" is not in the collection.");
        eraseEntry(found.value(), folded);
        byKey_.erase(found);
    }

    // Adds the item at the end; an item already under the key (compared without regard to
    // case) leaves the collection first. An empty key adds the item without a key.
    T* replace(Pointer item, const QString& key)
    {
        if (!key.isEmpty()) {
            const QString folded = key.toCaseFolded();
            if (const auto found = byKey_.find(folded); found != byKey_.end()) {
                eraseEntry(found.value(), folded);
                found.value() = item;
            } else {
                byKey_.insert(folded, item);
            }
        }
        items_.push_back(Entry{key, std::move(item)});
        return items_.back().item.get();
    }

    void remove(int position)
    {
        if (position < 1 || position > count())
            throw CollectionError("Position " + std::to_string(position) + " is outside the collection.");
        const auto it = items_.begin() + (position - 1);
        if (!it->key.isEmpty())
            byKey_.remove(it->key.toCaseFolded());
        items_.erase(it);
    }

    void clear()
    {
        items_.clear();
        byKey_.clear();
    }

    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    // The key an item was added with (empty for an unkeyed item).
    QString keyAt(int position) const
    {
        if (position < 1 || position > count())
            return QString();
        return items_[static_cast<size_t>(position - 1)].key;
    }

    class const_iterator
    {
    public:
        using Inner = typename std::vector<Entry>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        T* operator*() const { return it_->item.get(); }
        const_iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return it_ != other.it_; }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }

    private:
        Inner it_;
    };

    const_iterator begin() const { return const_iterator(items_.cbegin()); }
    const_iterator end() const { return const_iterator(items_.cend()); }

private:
    // The entry holds the item its key leads to: compare pointers, and fold a key only where
    // they match (one item may have been added under two keys).
    void eraseEntry(const Pointer& target, const QString& folded)
    {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->item == target && it->key.toCaseFolded() == folded) {
                items_.erase(it);
                return;
            }
        }
    }

    std::vector<Entry> items_;
    QHash<QString, Pointer> byKey_;
};
