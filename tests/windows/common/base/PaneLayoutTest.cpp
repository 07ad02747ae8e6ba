/*
 * Tests the pure layout functions in twips, held as doubles. They place the input fields, the
 * input pane and its vertical and side scroll bars, the caption bar's button, and the help,
 * results, detail and graph-label panes. Two helpers build standard sizes for the fields and the
 * pane. Each test compares the returned rects, flags and scroll limits with numbers worked out by
 * hand.
 */
#include "windows/common/base/PaneLayout.h"

#include <gtest/gtest.h>

namespace {

// The client is inset 15 on each side of the pane, and all value boxes share the same 1215 width.
InputFieldSizes standardFields(double paneWidth)
{
    InputFieldSizes sizes;
    sizes.paneWidth = paneWidth;
    sizes.client = {15, 15, paneWidth - 30, 6585};
    sizes.superheatWidth = 1215;
    sizes.economizerWidth = 1215;
    sizes.oilCoolingWidth = 1215;
    sizes.calculateWidth = 1095;
    return sizes;
}

// A frame 6030 wide with 15 margins gives a 6000 wide client; the caption bar is 375 high and the
// scroll bar 255 wide.
InputPaneSizes inputPane(double frameHeight, double inputHeight)
{
    InputPaneSizes sizes;
    sizes.client = {15, 15, 6000, frameHeight - 30};
    sizes.frameWidth = 6030;
    sizes.frameHeight = frameHeight;
    sizes.captionBarHeight = 375;
    sizes.scrollBarWidth = 255;
    sizes.inputWidth = 5415;
    sizes.inputHeight = inputHeight;
    // The lowest control ends where PicInput, a gap below the caption bar, ends in a pane as tall.
    sizes.inputDepth = inputHeight - (375 + 15 + 300);
    return sizes;
}

} // namespace

TEST(PaneLayout, SplitRowsHalveTheWidthWhenTheMeanShows)
{
    InputFieldSizes sizes = standardFields(5415);
    sizes.evaporatingMeanShown = true;
    const InputFieldPlacement shown = *layOutInputFields(sizes);
    // 5415 halves to 2707.5, which becomes 2707, and the mean field starts where the dew field
    // ends.
    EXPECT_EQ(shown.evaporating.dewWidth, 2707);
    EXPECT_EQ(shown.evaporating.meanWidth, 2707);
    EXPECT_EQ(shown.evaporating.meanLeft, 2707);
    // A split row gets the 250 unit caption, while the unsplit condensing row keeps 600.
    EXPECT_EQ(shown.evaporating.dewUnitCaptionWidth, 250);
    // The condensing row follows its own mean field.
    EXPECT_FALSE(shown.condensing.meanShown);
    EXPECT_EQ(shown.condensing.dewWidth, 5415);
    EXPECT_EQ(shown.condensing.dewUnitCaptionWidth, 600);
    EXPECT_EQ(shown.fullWidth, 5415);

    // The width is brought to a whole number, halves to the even neighbour, before halving.
    EXPECT_EQ(layOutSplitRow(5415.5, 0, true).dewWidth, 2708);
    // 5414.5 rounds to the even 5414 and 5415.5 to 5416, so the halves are 2707 and 2708.
    EXPECT_EQ(layOutSplitRow(5414.5, 0, true).dewWidth, 2707);
    // With a row left of 100, the mean starts at 100 + 2707 = 2807.
    EXPECT_EQ(layOutSplitRow(5415, 100, true).meanLeft, 2807);
}

TEST(PaneLayout, ValueBoxesEndAtTheRightEdgeAHundredTwipsAfterTheirList)
{
    InputFieldSizes sizes = standardFields(5415);
    sizes.economizerValueShown = true;
    const InputFieldPlacement placement = *layOutInputFields(sizes);
    // Each shown box spans from 4200 to the pane's 5415 right edge, which is its 1215 width, and
    // its list stops 100 short of the box.
    EXPECT_EQ(placement.superheat.boxLeft, 4200);
    EXPECT_EQ(placement.superheat.listWidth, 4100);
    EXPECT_EQ(placement.economizer.boxLeft, 4200);
    EXPECT_EQ(placement.economizer.listWidth, 4100);
    // Economizer mode 0 and oil cooling without a value: the list spans the pane.
    EXPECT_FALSE(placement.oilCooling.boxShown);
    EXPECT_EQ(placement.oilCooling.listWidth, 5415);
    // The Calculate button ends 20 twips inside the pane's right edge.
    EXPECT_EQ(placement.calculateLeft, 5415 - 1095 - 20);
    EXPECT_EQ(placement.separatorLeft, 15);
    // The separator runs from 15 to 5400, which is the pane width less 15 at each side.
    EXPECT_EQ(placement.separatorWidth, 5385);
}

TEST(PaneLayout, ANarrowPaneLeavesTheFieldsAsTheyAre)
{
    // A width of 3000 is the least that is laid out; anything narrower, a negative width included,
    // gives no placement.
    EXPECT_FALSE(layOutInputFields(standardFields(2999)).has_value());
    EXPECT_TRUE(layOutInputFields(standardFields(3000)).has_value());
    EXPECT_FALSE(layOutInputFields(standardFields(-500)).has_value());
}

TEST(PaneLayout, ScrollBarOnlyWhenTheLowestControlReachesBelowThePane)
{
    const InputPanePlacement level = layOutInputPane(inputPane(6615, 6615));
    EXPECT_FALSE(level.scrollBarShown);
    EXPECT_EQ(level.input.left, 115);
    EXPECT_EQ(level.input.top, 375 + 15 + 300);
    // The input is inset 100 from the client on each side: left 15 + 100 = 115 and width 6000 -
    // 200 = 5800.
    EXPECT_EQ(level.input.width, 5800);
    EXPECT_EQ(level.input.height, 6615);
    EXPECT_EQ(level.captionBar.left, 15);
    EXPECT_EQ(level.captionBar.width, 6000);
    EXPECT_EQ(level.captionBar.height, 375);

    const InputPanePlacement taller = layOutInputPane(inputPane(4000, 6615));
    ASSERT_TRUE(taller.scrollBarShown);
    EXPECT_EQ(taller.scrollBar.left, 6030 - 255 - 15);
    EXPECT_EQ(taller.scrollBar.top, 375);
    EXPECT_EQ(taller.scrollBar.height, 4000 - 375 - 15);
    // The minimum -700 and the maximum 2615 (6615 - 4000) are both met by a top equal to minus the
    // scroll value, as the two checks after this show.
    EXPECT_EQ(taller.scrollMinimum, -700);
    ASSERT_TRUE(taller.scrollMaximum.has_value());
    EXPECT_EQ(*taller.scrollMaximum, 2615);
    // The 200 of side margins comes out of the width left beside the bar.
    EXPECT_EQ(taller.input.width, 6030 - 255 - 15 - 200);

    // At the minimum the pane sits at 700; at the maximum its bottom is Frame1's bottom.
    EXPECT_EQ(inputTopForScroll(-700), 700);
    EXPECT_EQ(inputTopForScroll(*taller.scrollMaximum) + 6615, 4000);

    // PicInput is no taller than the pane, but the gap above it pushes its lowest field below.
    InputPaneSizes deep = inputPane(6700, 6615);
    // The pane itself (6615) fits in 6700, but the 690 gap above it puts the lowest field at 690 +
    // 6405 = 7095.
    deep.inputDepth = 6405;
    const InputPanePlacement reaching = layOutInputPane(deep);
    ASSERT_TRUE(reaching.scrollBarShown);
    EXPECT_LE(inputTopForScroll(*reaching.scrollMaximum) + 6405, 6700);
}

TEST(PaneLayout, APaneNarrowerThanItsFieldsScrollsSideways)
{
    const struct
    {
        const char* what;
        double clientWidth;
        double frameHeight;
        bool sideBar;
        bool scrollBar;
    } cases[] = {
        {"wide and tall enough", 6000, 7400, false, false},
        {"just wide enough", 5615, 7400, false, false},
        {"a twip too narrow", 5614, 7400, true, false},
        {"narrow, and the side bar leaves too little height", 3000, 6700, true, true},
        {"narrow and short", 150, 2000, true, true},
        {"wide, but the vertical bar leaves too little width", 5700, 6000, true, true},
    };
    for (const auto& c : cases) {
        InputPaneSizes sizes = inputPane(c.frameHeight, 6615);
        sizes.client.width = c.clientWidth;
        sizes.frameWidth = c.clientWidth + 30;
        // The side bar height is given here, so the vertical bar can be checked to stop above it.
        sizes.sideBarHeight = 255;
        const InputPanePlacement placement = layOutInputPane(sizes);
        EXPECT_EQ(placement.sideBarShown, c.sideBar) << c.what;
        EXPECT_EQ(placement.scrollBarShown, c.scrollBar) << c.what;
        // The fields never get less than the width that shows their values.
        EXPECT_GE(placement.input.width, narrowestInputFields) << c.what;
        if (!placement.sideBarShown)
            continue;
        // Scrolled to the end, PicInput's right edge keeps the margin it has unscrolled in a wide pane.
        const double visibleRight = placement.scrollBarShown ? placement.scrollBar.left : sizes.frameWidth - 15;
        EXPECT_NEAR(inputLeftForSideScroll(sizes.client, placement.sideScrollMaximum) + placement.input.width,
                    visibleRight - 100, 15)
            << c.what;
        EXPECT_EQ(inputLeftForSideScroll(sizes.client, 0), placement.input.left) << c.what;
        // The side bar runs along the bottom up to the vertical bar; the vertical bar stops above it.
        EXPECT_EQ(placement.sideBar.top + placement.sideBar.height, sizes.frameHeight - 15) << c.what;
        EXPECT_EQ(placement.sideBar.left + placement.sideBar.width, visibleRight) << c.what;
        if (placement.scrollBarShown) {
            // With both bars shown, the vertical bar ends exactly where the side bar begins.
            EXPECT_EQ(placement.scrollBar.top + placement.scrollBar.height, placement.sideBar.top) << c.what;
        }
    }
}

TEST(PaneLayout, PlacementsAPlatformWouldRefuseAreMarked)
{
    // A frame 200 high leaves the bar a height of 200 - 375 - 15, which is below zero.
    const InputPanePlacement tiny = layOutInputPane(inputPane(200, 6615));
    ASSERT_TRUE(tiny.scrollBarShown);
    EXPECT_FALSE(tiny.scrollBar.applicable());
    EXPECT_TRUE(tiny.input.applicable());

    // A pane so tall the bar's 16-bit maximum cannot hold it.
    EXPECT_FALSE(layOutInputPane(inputPane(100, 40000)).scrollMaximum.has_value());
    // 32866.5 - 100 = 32766.5 rounds to the even 32766, the largest value that fits.
    EXPECT_EQ(*layOutInputPane(inputPane(100, 32866.5)).scrollMaximum, 32766);
}

TEST(PaneLayout, CaptionBarButtonHelpResultsDetailAndGraphLabels)
{
    const ButtonPosition button = placeCollapseButton(5000, 375, 345, 330);
    EXPECT_EQ(button.left, 4605);
    // The button is centred down the caption bar: (375 - 330) / 2 = 22.5.
    EXPECT_EQ(button.top, 22.5);

    const FrameClient client{15, 30, 8000, 6000};
    const HelpPanePlacement help = layOutHelpPane(client, 375);
    EXPECT_EQ(help.captionBar.left, 15);
    EXPECT_EQ(help.captionBar.top, 30);
    EXPECT_EQ(help.captionBar.width, 8000);
    EXPECT_EQ(help.text.left, 65);
    // The text starts below the caption bar at 30 + 375 = 405, and 50 in from the client at left
    // 65. It is 8000 - 50 wide and 6000 - 375 high.
    EXPECT_EQ(help.text.top, 405);
    EXPECT_EQ(help.text.width, 7950);
    EXPECT_EQ(help.text.height, 5625);

    const PaneRect list = layOutResultsList(client);
    // The list is 30 narrower than the client; a client 20 wide would leave a negative width,
    // which is marked not applicable.
    EXPECT_EQ(list.width, 7970);
    EXPECT_EQ(list.height, 6000);
    EXPECT_FALSE(layOutResultsList({0, 0, 20, 100}).applicable());

    const DetailPanePlacement detail = layOutDetailPane(client, 360);
    EXPECT_EQ(detail.tabStrip.width, 8000);
    EXPECT_EQ(detail.pages.left, 115);
    // The pages sit 100 in from the client on every side, below the 360 high tab strip.
    EXPECT_EQ(detail.pages.top, 30 + 360 + 100);
    EXPECT_EQ(detail.pages.width, 7800);
    EXPECT_EQ(detail.pages.height, 6000 - 360 - 200);

    const GraphLabelsPlacement labels = layOutGraphLabels(client, 255, 300);
    EXPECT_EQ(labels.first.top, 30);
    // The second label starts below the first, at 30 + 255.
    EXPECT_EQ(labels.second.top, 285);
    EXPECT_EQ(labels.second.height, 300);
    EXPECT_EQ(labels.second.width, 8000);
}
