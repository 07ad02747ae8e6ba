/*
 * Pure layout functions turn frame sizes in twips into the rectangles and flags a selection window
 * applies to its controls. layOutInputPane decides the vertical and side scroll bars and
 * PicInput's rectangle. layOutInputFields widens the input rows through layOutSplitRow and
 * layOutValueBoxRow. The remaining functions place the help, results, detail and graph-label
 * panes. inputTopForScroll and inputLeftForSideScroll map scroll values back to PicInput
 * positions.
 */
#include "windows/common/base/PaneLayout.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// PicInput sits 100 twips in from the left and 300 below the caption bar.
constexpr double inputIndent = 100;
constexpr double inputGap = 300;
// inputTopForScroll negates the value, so the minimum -700 puts PicInput's top at 700 twips.
constexpr double scrollBarMinimum = -700;

// Below this width the input fields keep their widths.
constexpr double narrowestInputPane = 3000;

// PicInput's top at scroll 0: the caption bar's height and the client's top, plus the gap.
double inputTopUnscrolled(const InputPaneSizes& sizes)
{
    return sizes.captionBarHeight + sizes.client.top + inputGap;
}

} // namespace

InputPanePlacement layOutInputPane(const InputPaneSizes& sizes)
{
    InputPanePlacement placement;
    placement.captionBar = {sizes.client.left, sizes.frameTop, sizes.client.width, sizes.captionBarHeight};
    const double inputTop = inputTopUnscrolled(sizes);
    // The vertical bar sits its own width plus 15 twips in from the frame's right edge.
    const double barLeft = sizes.frameWidth - sizes.scrollBarWidth - 15;
    // Each bar takes room from the other direction: the side bar is decided on the width the
    // vertical bar leaves, and the vertical bar once more on the height the side bar leaves.
    const auto tall = [&sizes, inputTop](bool sideBar) {
        // True when PicInput's lowest shown control ends below the frame, or below the side bar
        // when it is shown.
        return inputTop + sizes.inputDepth > sizes.frameHeight - (sideBar ? sizes.sideBarHeight : 0);
    };
    const auto roomAcross = [&](bool scrollBar) { return (scrollBar ? barLeft : sizes.client.width) - 200; };
    placement.scrollBarShown = tall(false);
    // The side bar is decided with the room the vertical bar leaves. A client 5000 wide with no
    // vertical bar leaves 4800, below 5415, so the side bar shows. The side bar then takes height,
    // which can make the vertical bar needed too.
    placement.sideBarShown = roomAcross(placement.scrollBarShown) < narrowestInputFields;
    if (placement.sideBarShown && tall(true))
        placement.scrollBarShown = true;
    const double sideBarRoom = placement.sideBarShown ? sizes.sideBarHeight : 0;
    if (placement.scrollBarShown) {
        const double barTop = placement.captionBar.top + sizes.captionBarHeight;
        placement.scrollBar = {barLeft, barTop, sizes.scrollBarWidth,
                               sizes.frameHeight - (sizes.captionBarHeight + placement.captionBar.top) - 15 - sideBarRoom};
        placement.scrollMinimum = static_cast<int>(scrollBarMinimum);
        try {
            // The maximum is how much of PicInput lies past the visible height: 9000 high in a
            // 6000 frame gives 3000. toInt16 throws NumberOverflow outside the 16-bit range, and
            // the maximum is then left empty.
            placement.scrollMaximum = toInt16(sizes.inputHeight - (sizes.frameHeight - sideBarRoom));
        } catch (const NumberOverflow&) {
            placement.scrollMaximum.reset();
        }
    }
    const double room = roomAcross(placement.scrollBarShown);
    if (placement.sideBarShown) {
        const double right = placement.scrollBarShown ? barLeft : sizes.frameWidth - 15;
        placement.sideBar = {sizes.client.left, sizes.frameHeight - sizes.sideBarHeight - 15, right - sizes.client.left,
                             sizes.sideBarHeight};
        // Scrolled to the end, PicInput ends where one as wide as the room would end.
        placement.sideScrollMaximum = static_cast<int>(std::ceil(narrowestInputFields - room));
    }
    // PicInput is never narrower than narrowestInputFields. Its left is laid out for a side scroll
    // of 0.
    placement.input = {inputLeftForSideScroll(sizes.client, 0), inputTop, std::max(room, narrowestInputFields),
                       sizes.inputHeight};
    return placement;
}

double inputPaneHeightShowing(const InputPaneSizes& sizes, double inputDepth)
{
    // The frame height is PicInput's unscrolled top plus the depth, plus the frame's border below
    // the client.
    return inputTopUnscrolled(sizes) + inputDepth + (sizes.frameHeight - sizes.client.top - sizes.client.height);
}

double inputTopForScroll(int scrollValue)
{
    return -static_cast<double>(scrollValue);
}

double inputLeftForSideScroll(const FrameClient& client, int scrollValue)
{
    return client.left + inputIndent - scrollValue;
}

ButtonPosition placeCollapseButton(double captionBarInnerWidth, double captionBarHeight, double buttonWidth,
                                   double buttonHeight)
{
    // The button sits 50 twips from the caption bar's inner right edge and is centred vertically.
    return {captionBarInnerWidth - buttonWidth - 50, captionBarHeight / 2 - buttonHeight / 2};
}

SplitRow layOutSplitRow(double paneWidth, double dewLeft, bool meanShown)
{
    SplitRow row;
    row.meanShown = meanShown;
    if (!meanShown) {
        row.dewWidth = paneWidth;
        row.dewUnitCaptionWidth = 600;
        return row;
    }
    // Half the pane width, the pane width first brought to a whole number (halves to even).
    const double half = std::floor(std::nearbyint(paneWidth) / 2);
    row.dewWidth = half;
    row.meanWidth = half;
    row.meanLeft = dewLeft + half;
    row.dewUnitCaptionWidth = 250;
    return row;
}

ValueBoxRow layOutValueBoxRow(double paneWidth, double listLeft, bool boxShown, double boxWidth)
{
    ValueBoxRow row;
    row.boxShown = boxShown;
    if (!boxShown) {
        row.listWidth = paneWidth;
        return row;
    }
    // The box ends flush with the pane's right edge, 100 twips after the list.
    row.boxLeft = paneWidth - boxWidth;
    row.listWidth = row.boxLeft + listLeft - 100;
    return row;
}

std::optional<InputFieldPlacement> layOutInputFields(const InputFieldSizes& sizes)
{
    const double pw = sizes.paneWidth;
    // A narrow pane gets no placement, and the caller keeps the current widths.
    if (pw < narrowestInputPane)
        return std::nullopt;
    InputFieldPlacement placement;
    placement.fullWidth = pw;
    placement.evaporating = layOutSplitRow(pw, sizes.evaporatingDewLeft, sizes.evaporatingMeanShown);
    placement.condensing = layOutSplitRow(pw, sizes.condensingDewLeft, sizes.condensingMeanShown);
    // The superheat value box is always laid out as shown.
    placement.superheat = layOutValueBoxRow(pw, sizes.superheatListLeft, true, sizes.superheatWidth);
    placement.economizer =
        layOutValueBoxRow(pw, sizes.economizerListLeft, sizes.economizerValueShown, sizes.economizerWidth);
    placement.oilCooling =
        layOutValueBoxRow(pw, sizes.oilCoolingListLeft, sizes.oilCoolingValueShown, sizes.oilCoolingWidth);
    placement.calculateLeft = pw - sizes.calculateWidth - 20;
    placement.separatorLeft = sizes.client.left;
    placement.separatorWidth = sizes.client.width;
    return placement;
}

HelpPanePlacement layOutHelpPane(const FrameClient& client, double captionBarHeight)
{
    HelpPanePlacement placement;
    placement.captionBar = {client.left, client.top, client.width, captionBarHeight};
    // The help text is indented 50 twips and fills the client below the caption bar.
    placement.text = {client.left + 50, client.top + captionBarHeight, client.width - 50,
                      client.height - captionBarHeight};
    return placement;
}

PaneRect layOutResultsList(const FrameClient& client)
{
    return {client.left, client.top, client.width - 30, client.height};
}

DetailPanePlacement layOutDetailPane(const FrameClient& client, double firstTabHeight)
{
    DetailPanePlacement placement;
    placement.tabStrip = {client.left, client.top, client.width, client.height};
    // The pages sit 100 twips in from each side of the tab strip and 100 below the first tab's
    // height.
    placement.pages = {client.left + 100, client.top + firstTabHeight + 100, client.width - 200,
                       client.height - firstTabHeight - 200};
    return placement;
}

GraphLabelsPlacement layOutGraphLabels(const FrameClient& client, double firstHeight, double secondHeight)
{
    GraphLabelsPlacement placement;
    placement.first = {client.left, client.top, client.width, firstHeight};
    // The second label starts directly under the first one.
    placement.second = {client.left, client.top + firstHeight, client.width, secondHeight};
    return placement;
}
