/*
 * Computes, in twips, where the shared drop-down list opens under a band field and where the
 * controls of the first tool band sit. This is pure arithmetic on the sizes passed in.
 */
#include "shell/BandLayout.h"

#include "controls/TwipsGeometry.h"

DropDownPlacement dropDownPlacement(const BandField& field, double bandTop)
{
    const double captionOffset = field.captionVisible ? field.captionWidth : 0;
    return {field.left + captionOffset + 160, field.top + bandTop + field.height + 15, field.textWidth + field.buttonWidth + 30};
}

Band1Layout layoutBand1(const Band1Sizes& sizes)
{
    Band1Layout layout;
    layout.toolbar0Left = 0;
    layout.unitsTop = halfOf(sizes.toolbar0Height) - halfOf(sizes.unitsHeight);
    layout.unitsLeft = sizes.toolbar0Width + layout.toolbar0Left + 30;
    // toolbar0Left is 0, so this equals unitsLeft + unitsWidth.
    layout.toolbar1Left = sizes.unitsWidth + sizes.toolbar0Width + 30;
    layout.groupByTop = layout.unitsTop;
    layout.groupByLeft = sizes.toolbar1Width + layout.toolbar1Left;
    layout.alphaLeft = sizes.bandWidth - sizes.alphaWidth - 10;
    return layout;
}
