/*
 * Registers the standard window for the Standard kind and gives clsForms a function that creates
 * one.
 */
#include "windows/standard/StandardWindowRegistration.h"

#include "forms/clsForms.h"
#include "shell/SelectionWindowFactory.h"
#include "windows/standard/frmSelection.h"

void registerStandardSelectionWindow(SelectionWindowFactory& factory, MainWindowServices& services)
{
    factory.registerKind(SelectionWindow::Standard,
                         [](MainWindowServices& mainWindow) { return new frmSelection(mainWindow); });
    // The lambda captures `services` by reference, so it must outlive every call of this function.
    clsForms::setWindowFactory([&services]() -> QWidget* { return new frmSelection(services); });
}
