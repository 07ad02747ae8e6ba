#pragma once

// Registers the program's own message box, dialog runner and file chooser, the widget
// implementations of core's services. Called once at start-up, before anything may ask.
void registerWidgetServices();
