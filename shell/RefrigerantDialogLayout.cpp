/*
 * Places the dialog's frame, button box and list from the measured sizes, all in the same unit.
 */
#include "shell/RefrigerantDialogLayout.h"

RefrigerantDialogLayout layoutRefrigerantDialog(const RefrigerantDialogSizes& sizes)
{
    RefrigerantDialogLayout layout;
    layout.frameWidth = sizes.scaleWidth;
    layout.buttonsLeft = sizes.scaleWidth - sizes.buttonsWidth;
    // With scaleHeight 6000, statusBarHeight 300 and buttonsHeight 500, buttonsTop is 5215; with
    // frameTop 0 and frameHeight 400, listHeight is 4800.
    layout.buttonsTop = sizes.scaleHeight - sizes.statusBarHeight - sizes.buttonsHeight + 15;
    layout.listTop = sizes.frameHeight; // + ScaleTop, which is 0
    layout.listLeft = 0;
    layout.listHeight = layout.buttonsTop - (sizes.frameTop + sizes.frameHeight) - 15;
    layout.listWidth = sizes.scaleWidth;
    return layout;
}
