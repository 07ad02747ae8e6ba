#pragma once

#include <optional>

// The layout of a selection window's panes, in twips, as pure functions: the window passes
// the sizes it reads from its frames (IL, IT, IW, IH: a frame's client rectangle) and moves
// its controls to what comes back. A placement with a negative width or height is one the
// window skips (a very small pane), keeping that control where it was.

struct PaneRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool applicable() const { return width >= 0 && height >= 0; }
};

struct FrameClient {
    double left = 0;   // IL
    double top = 0;    // IT
    double width = 0;  // IW
    double height = 0; // IH
};

// Frame1 (the input pane): its caption bar, its scroll bars and PicInput.
struct InputPaneSizes {
    FrameClient client;          // Frame1's client rectangle
    double frameTop = 0;         // Frame1's own top inside Splitter1
    double frameWidth = 0;
    double frameHeight = 0;
    double captionBarHeight = 0; // CoolFrame1, which keeps its height
    double scrollBarWidth = 0;   // frame1Scrollbar, which keeps its width
    double sideBarHeight = 0;    // frame1SideScrollbar, which keeps its height
    double inputWidth = 0;       // PicInput, which keeps its height
    double inputHeight = 0;
    double inputDepth = 0;       // the bottom of PicInput's lowest shown control
};

struct InputPanePlacement {
    PaneRect captionBar;             // CoolFrame1
    bool scrollBarShown = false;
    PaneRect scrollBar;              // only when shown
    int scrollMinimum = -700;         // only when shown
    std::optional<int> scrollMaximum; // only when shown; none when out of the bar's 16-bit range
    bool sideBarShown = false;
    PaneRect sideBar;                // only when shown
    int sideScrollMaximum = 0;       // only when shown
    PaneRect input;                  // PicInput, its left for a side scroll of 0
};

// The narrowest PicInput whose fields show their values whole, in every language and unit
// system, the mean temperatures beside the dew points included: its width as designed.
constexpr double narrowestInputFields = 5415;

// Frame1_Resize: a scroll bar when PicInput's lowest control reaches below Frame1 (less the side
// bar when that is shown). PicInput takes the width the pane gives it, but never less than
// narrowestInputFields: a narrower pane shows a side bar, and scrolls sideways.
InputPanePlacement layOutInputPane(const InputPaneSizes& sizes);

// The height of Frame1 that shows PicInput, unscrolled, down to a depth inside it.
double inputPaneHeightShowing(const InputPaneSizes& sizes, double inputDepth);

// frame1Scrollbar_Change/Scroll: PicInput's top for a scroll value (-700 puts it at 700).
double inputTopForScroll(int scrollValue);

// frame1SideScrollbar_Change: PicInput's left in Frame1's client for a side scroll value.
double inputLeftForSideScroll(const FrameClient& client, int scrollValue);

// CoolFrame1_Resize: the collapse button's left and top (fractions kept).
struct ButtonPosition {
    double left = 0;
    double top = 0;
};
ButtonPosition placeCollapseButton(double captionBarInnerWidth, double captionBarHeight, double buttonWidth,
                                   double buttonHeight);

// PicInput_Resize. The window passes PicInput's width (PW) and client rectangle and the state
// of the fields that decide the rows.
struct InputFieldSizes {
    double paneWidth = 0; // PW
    FrameClient client;   // PicInput's client rectangle (for the separator line)
    bool evaporatingMeanShown = false;  // txtTEM visible
    double evaporatingDewLeft = 0;      // txtTED left
    bool condensingMeanShown = false;   // txtTCM visible
    double condensingDewLeft = 0;       // txtTCD left
    double superheatListLeft = 0;       // cmbSh left
    double superheatWidth = 0;          // txtSH width
    bool economizerValueShown = false;  // txtEco visible
    double economizerListLeft = 0;      // cmbEco left
    double economizerWidth = 0;         // txtEco width
    bool oilCoolingValueShown = false;  // txtOilCooling visible
    double oilCoolingListLeft = 0;      // cmbOilCooling left
    double oilCoolingWidth = 0;         // txtOilCooling width
    double calculateWidth = 0;          // lnkCalculate width
};

// A dew temperature with its mean temperature beside it (txtTED | txtTEM, txtTCD | txtTCM).
struct SplitRow {
    double dewWidth = 0;
    double dewUnitCaptionWidth = 0;
    bool meanShown = false;
    double meanLeft = 0;  // only when the mean is shown
    double meanWidth = 0; // only when the mean is shown
};

// An option list with its value box at the pane's right edge (cmbSh | txtSH, ...).
struct ValueBoxRow {
    bool boxShown = false;
    double boxLeft = 0; // only when the box is shown
    double listWidth = 0;
};

struct InputFieldPlacement {
    double fullWidth = 0; // every field whose Tag is "R"
    SplitRow evaporating;
    SplitRow condensing;
    ValueBoxRow superheat;
    ValueBoxRow economizer;
    ValueBoxRow oilCooling;
    double calculateLeft = 0;
    double separatorLeft = 0;  // Shape1
    double separatorWidth = 0;
};

// Nothing (the fields keep their widths) when PW is below 3000.
std::optional<InputFieldPlacement> layOutInputFields(const InputFieldSizes& sizes);

SplitRow layOutSplitRow(double paneWidth, double dewLeft, bool meanShown);
ValueBoxRow layOutValueBoxRow(double paneWidth, double listLeft, bool boxShown, double boxWidth);

// frame2_Resize: the help caption bar (cntframe2, keeping its height) and the help text.
struct HelpPanePlacement {
    PaneRect captionBar;
    PaneRect text; // rtfHelp
};
HelpPanePlacement layOutHelpPane(const FrameClient& client, double captionBarHeight);

// frame3_Resize: the results list fills the pane but for 30 twips at the right.
PaneRect layOutResultsList(const FrameClient& client);

// Frame4_Resize: the tab strip fills the pane; the page frame sits inside it below the tabs.
struct DetailPanePlacement {
    PaneRect tabStrip;
    PaneRect pages; // TabStripContainer
};
DetailPanePlacement layOutDetailPane(const FrameClient& client, double firstTabHeight);

// picGraphLbl_Resize: the two graph labels one under the other, each keeping its height.
struct GraphLabelsPlacement {
    PaneRect first;
    PaneRect second;
};
GraphLabelsPlacement layOutGraphLabels(const FrameClient& client, double firstHeight, double secondHeight);
