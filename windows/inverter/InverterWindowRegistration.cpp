/*
 * Registers, for the Inverter kind, a function that builds the inverter selection window.
 */
#include "windows/inverter/InverterWindowRegistration.h"

#include "shell/SelectionWindowFactory.h"
#include "windows/inverter/frmselectionInverter.h"

void registerInverterSelectionWindow(SelectionWindowFactory& factory)
{
    factory.registerKind(SelectionWindow::Inverter,
                         [](MainWindowServices& mainWindow) { return new frmselectionInverter(mainWindow); });
}
