#pragma once

#include "tests/support/StartMenuTest.h"

#include "windows/common/base/SelectionWindowBase.h"
#include "windows/inverter/InverterWindowRegistration.h"
#include "windows/standard/StandardWindowRegistration.h"

#include <QApplication>

// The main window with both selection windows registered, each opened as the main window's
// own command opens it.
class SelectionWindowsTest : public StartMenuTest
{
protected:
    void registerWindows(MDIMain& mainWindow) override
    {
        registerStandardSelectionWindow(mainWindow.factory(), mainWindow);
        registerInverterSelectionWindow(mainWindow.factory());
    }

    // A new window of that kind (1 standard, 2 inverter), the main window active.
    SelectionWindowBase& openSelectionWindow(qint32 kind)
    {
        QApplication::setActiveWindow(main.get());
        main->OpenSelectionWindow(kind);
        auto* window = qobject_cast<SelectionWindowBase*>(main->selectionWindows().back());
        if (!window)
            throw std::logic_error("the main window opened no selection window");
        return *window;
    }
};
