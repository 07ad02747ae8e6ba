#pragma once

#include "core/KeyedCollection.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

// The standard selection windows opened through it, keyed "Selection1", "Selection2"...
// A window's "Key" and "Description" are its properties of those names. Nothing here
// raises: what fails yields null or false.
class clsForms
{
public:
    // Creates a standard selection window; set at start-up by the program, so that the
    // model does not depend on the windows. The window owns itself (or its parent does);
    // clsForms only keeps track of it.
    using WindowFactory = std::function<QWidget*()>;

    static void setWindowFactory(WindowFactory factory);

    // 0 creates a standard selection window; any other value, or no factory, yields null.
    QWidget* add(std::int32_t value);
    int Count() const { return windows_.count(); }
    // Always false; a window that is not there is ignored.
    bool Remove(const QString& key);
    bool Remove(int position);
    QWidget* Item(const QString& key) const;
    QWidget* Item(int position) const;
    // A new, empty collection; the numbering goes on.
    void EraseAll() { windows_.clear(); }
    void objV(const QString& key);
    void objV(int position);
    // The first visible window, or null.
    QWidget* ActiveForm() const;

    auto begin() const { return windows_.begin(); }
    auto end() const { return windows_.end(); }

private:
    static WindowFactory& windowFactory();
    static void show(QWidget* window);

    std::int32_t created_ = 0;
    KeyedCollection<QPointer<QWidget>> windows_;
};
