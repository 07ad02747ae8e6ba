/*
 * Keeps the selection windows the program opens, each under a key made from a running count, and
 * finds, shows or drops them by key or by position. Windows come from one factory shared by every
 * instance. The collection holds guarded pointers, so a window deleted elsewhere reads back as
 * null instead of dangling.
 */
#include "forms/clsForms.h"

#include <memory>

clsForms::WindowFactory& clsForms::windowFactory()
{
    // A function-local static, so the factory exists before any setWindowFactory call and is
    // shared by every clsForms.
    static WindowFactory factory;
    return factory;
}

void clsForms::setWindowFactory(WindowFactory factory)
{
    windowFactory() = std::move(factory);
}

QWidget* clsForms::add(std::int32_t value)
{
    if (value != 0 || !windowFactory())
        return nullptr;
    try {
        QWidget* window = windowFactory()();
        if (!window)
            return nullptr;
        // The count moves only after the window is stored, so a factory that returns null or
        // throws uses no number: after two windows the next key is "Selection3".
        const QString key = QStringLiteral("Selection") + QString::number(created_ + 1);
        window->setProperty("Key", key);
        window->setProperty("Description", key);
        windows_.add(std::make_shared<QPointer<QWidget>>(window), key);
        ++created_;
        return window;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool clsForms::Remove(const QString& key)
{
    if (windows_.exists(key))
        windows_.remove(key);
    return false;
}

bool clsForms::Remove(int position)
{
    if (windows_.item(position))
        windows_.remove(position);
    return false;
}

QWidget* clsForms::Item(const QString& key) const
{
    const QPointer<QWidget>* window = windows_.item(key);
    return window ? window->data() : nullptr;
}

QWidget* clsForms::Item(int position) const
{
    const QPointer<QWidget>* window = windows_.item(position);
    return window ? window->data() : nullptr;
}

void clsForms::show(QWidget* window)
{
    if (window)
        window->setVisible(true);
}

void clsForms::objV(const QString& key)
{
    show(Item(key));
}

void clsForms::objV(int position)
{
    show(Item(position));
}

QWidget* clsForms::ActiveForm() const
{
    // A window already destroyed leaves a null guard, which this test skips.
    for (const QPointer<QWidget>* window : windows_) {
        if (*window && (*window)->isVisible())
            return window->data();
    }
    return nullptr;
}
