#pragma once

// The refrigerant dialog's layout in twips: the header band across the top, the button
// box at the bottom right above the status bar, the list between them.
struct RefrigerantDialogSizes
{
    double scaleWidth = 0;
    double scaleHeight = 0;
    double statusBarHeight = 0;
    double frameTop = 0;
    double frameHeight = 0;
    double buttonsWidth = 0;
    double buttonsHeight = 0;
};

struct RefrigerantDialogLayout
{
    double frameWidth = 0;
    double buttonsLeft = 0;
    double buttonsTop = 0;
    double listLeft = 0;
    double listTop = 0;
    double listWidth = 0;
    double listHeight = 0;
};

RefrigerantDialogLayout layoutRefrigerantDialog(const RefrigerantDialogSizes& sizes);
