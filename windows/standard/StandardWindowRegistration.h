#pragma once

class MainWindowServices;
class SelectionWindowFactory;

// Makes the standard selection window the main window's kind 0 and the window the
// model's window list creates.
void registerStandardSelectionWindow(SelectionWindowFactory& factory, MainWindowServices& services);
