#pragma once

class QWidget;

// Centres a window on the screen it is on (the primary screen before it is shown),
// by the layouts' halving: half the screen less half the window, each in twips.
void centreOnScreen(QWidget& window);
