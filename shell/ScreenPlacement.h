#pragma once

class QWidget;

// Centres a window on the screen it is on (the primary screen before it is shown),
// by the layouts' halving: half the screen less half the window, each in twips.
void centreOnScreen(QWidget& window);

// Centres a window on its owner, kept inside the owner's screen where it fits.
void centreOnOwner(QWidget& window, const QWidget& owner);
