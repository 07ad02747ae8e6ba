#pragma once

#include <functional>

#include "windows/common/base/PaneLayout.h"

// TabStripContainer_Resize: the panels of the detail tabs inside their container (twips).
// The graph's label strip sits at the bottom, measured from the client height alone; the
// sheet's scroll bar at the container's outer right edge; the sheet is as wide as the client
// less the scroll bar and 5000 twips taller, so that it can scroll.
struct DetailPanelSizes
{
    FrameClient client;          // TabStripContainer's client rectangle
    double outerWidth = 0;       // TabStripContainer's own width
    double graphLabelsHeight = 0; // picGraphLbl
    double scrollBarWidth = 0;   // PicScroll
};

struct DetailPanelPlacement
{
    PaneRect messages;     // lvMessages
    PaneRect graphLabels;  // picGraphLbl
    PaneRect graph;        // limitgraph
    PaneRect scrollBar;    // PicScroll
    PaneRect sheet;        // picTecnic
    PaneRect dimension;    // picDimension
    PaneRect polynomials;  // picPolynomials
    double messagesColumnWidth = 0;
};

DetailPanelPlacement layOutDetailPanels(const DetailPanelSizes& sizes);

// picPolynomials_Resize: the copy button 60 twips from the bottom-right corner, the table
// above it ending 120 twips over the button, the note at the bottom left, on one line when
// the room beside the button allows, else wrapped in that room.
struct PolynomialPaneSizes
{
    FrameClient client; // the pane's scale: left, top, width, height
    double buttonWidth = 0;
    double buttonHeight = 0;
    double noteLineWidth = 0; // the note's text on one line
    std::function<double(double width)> noteHeightForWidth;
};

struct PolynomialPanePlacement
{
    double buttonLeft = 0;
    double buttonTop = 0;
    PaneRect table; // lvPolynomials
    PaneRect note;  // labelPoly
};

PolynomialPanePlacement layOutPolynomialPane(const PolynomialPaneSizes& sizes);
