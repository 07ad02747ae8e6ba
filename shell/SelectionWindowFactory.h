#pragma once

#include <QHash>

#include <functional>

class MainWindowServices;
class SelectionWindow;

// Makes a new selection window of a kind (0 standard, 3 inverter). The window
// subsystems register their kinds; an unregistered kind makes nothing.
class SelectionWindowFactory
{
public:
    using Creator = std::function<SelectionWindow*(MainWindowServices&)>;

    void registerKind(qint32 kind, Creator creator);
    // A window without a parent, or nullptr.
    SelectionWindow* create(qint32 kind, MainWindowServices& services) const;

private:
    QHash<qint32, Creator> creators_;
};
