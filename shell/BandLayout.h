#pragma once

// The arithmetic of the main window's tool bands, in twips.

// Where the shared drop-down list opens under a band field, in the cool bar's
// coordinates: right of the field's caption (when shown) by 160, 15 below the field
// and the band's top offset, as wide as the field's text and button plus 30.
struct DropDownPlacement
{
    double left = 0;
    double top = 0;
    double width = 0;
};

struct BandField
{
    double left = 0;
    double top = 0;
    double height = 0;
    bool captionVisible = false;
    double captionWidth = 0;
    double textWidth = 0;
    double buttonWidth = 0;
};

DropDownPlacement dropDownPlacement(const BandField& field, double bandTop);

// The first tool band: the unit field centred on the first tool bar's height and right
// of it, the arrows touching the unit field, the group-by field touching the arrows,
// the alpha marker 10 from the band's right edge.
struct Band1Sizes
{
    double toolbar0Width = 0;
    double toolbar0Height = 0;
    double unitsWidth = 0;
    double unitsHeight = 0;
    double toolbar1Width = 0;
    double bandWidth = 0;
    double alphaWidth = 0;
};

struct Band1Layout
{
    double toolbar0Left = 0;
    double unitsTop = 0;
    double unitsLeft = 0;
    double toolbar1Left = 0;
    double groupByTop = 0;
    double groupByLeft = 0;
    double alphaLeft = 0;
};

Band1Layout layoutBand1(const Band1Sizes& sizes);
