#pragma once

class SelectionWindowFactory;

// Makes the inverter selection window the main window's kind 3.
void registerInverterSelectionWindow(SelectionWindowFactory& factory);
