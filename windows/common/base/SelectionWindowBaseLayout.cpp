/*
 * Lays out the selection window's panes: the conditions pane with its caption bar and two
 * scrollbars, the help pane, the results list and the tabbed detail pane. Each resize handler
 * reads the current sizes of its controls in twips and passes them to a layout function. It then
 * applies the placements that function returns, skipping any the pane is too small for. The
 * scrollbars never move the input picture directly: their change handlers set the picture's top or
 * left from the bar's value, and they close any open drop-down list that would be left behind.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/Splitter.h"
#include "controls/ctlBtn.h"
#include "windows/common/base/PaneLayout.h"
#include "core/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>

namespace {

// The frame's inner area, inside its border, in the frame's own twips.
FrameClient clientOf(const Container& frame)
{
    return {frame.InternalLeft(), frame.InternalTop(), frame.InternalWidth(), frame.InternalHeight()};
}

// A placement the pane is too small for leaves the control where it was.
void moveControl(ControlBase& control, const PaneRect& rect)
{
    if (rect.applicable())
        control.Move(rect.left, rect.top, rect.width, rect.height);
}

// The same rule for plain Qt widgets, which placeWidget places from twips.
void moveWidget(QWidget& widget, const PaneRect& rect)
{
    if (rect.applicable())
        placeWidget(&widget, {rect.left, rect.top, rect.width, rect.height});
}

// Skips a field this window does not have.
void setWidth(AdvanceText* field, double width)
{
    if (field)
        field->setWidth(width);
}

void setLeft(AdvanceText* field, double left)
{
    if (field)
        field->setLeft(left);
}

} // namespace

QSize SelectionWindowBase::sizeHint() const
{
    // The conditions pane as wide as it gets and deep enough to show the fields down to Calculate
    // (what lies below it the pane scrolls to), and beside it what the results list keeps
    // however narrow: the size to work in.
    constexpr double MarginBelowCalculate = 120;
    // The conditions pane at its splitter maximum, plus the splitter bar, plus the results pane at
    // its minimum, all in twips.
    const double width = splitter1_->MaxSize() + splitter1_->SplitterSize() + splitter1_->MinSize2();
    // Without a Calculate link the whole input picture's height is the depth to show.
    const double depth = lnkCalculate_ ? lnkCalculate_->Top() + lnkCalculate_->Height() + MarginBelowCalculate : picInput_->Height();
    const double height = inputPaneHeightShowing(inputPaneSizes(), depth);
    // Qt counts size hints in pixels, so the twips are converted last.
    return {twipsToPixels(width), twipsToPixels(height)};
}

InputPaneSizes SelectionWindowBase::inputPaneSizes() const
{
    InputPaneSizes sizes;
    sizes.client = clientOf(*frame1_);
    sizes.frameTop = frame1_->Top();
    sizes.frameWidth = frame1_->Width();
    sizes.frameHeight = frame1_->Height();
    sizes.captionBarHeight = coolFrame1_->Height();
    // The scrollbars are plain Qt widgets measured in pixels, so their sizes are converted to
    // twips like the rest.
    sizes.scrollBarWidth = pixelsToTwips(frame1Scrollbar_->width());
    sizes.sideBarHeight = pixelsToTwips(frame1SideScrollbar_->height());
    sizes.inputWidth = picInput_->Width();
    sizes.inputHeight = picInput_->Height();
    // isVisibleTo asks only whether the field would show within picInput_, so the depth holds even
    // while the pane itself is hidden.
    for (const AdvanceText* input : inputs_) {
        if (input->isVisibleTo(picInput_))
            sizes.inputDepth = std::max(sizes.inputDepth, input->Top() + input->Height());
    }
    if (lnkCalculate_)
        sizes.inputDepth = std::max(sizes.inputDepth, lnkCalculate_->Top() + lnkCalculate_->Height());
    return sizes;
}

void SelectionWindowBase::Frame1_Resize()
{
    const InputPanePlacement placement = layOutInputPane(inputPaneSizes());
    moveControl(*coolFrame1_, placement.captionBar);
    // Read before show() below, which would make every shown bar look as if it had always been
    // there.
    const bool scrollBarAppears = placement.scrollBarShown && frame1Scrollbar_->isHidden();
    if (placement.scrollBarShown) {
        moveWidget(*frame1Scrollbar_, placement.scrollBar);
        frame1Scrollbar_->show();
        frame1Scrollbar_->setMinimum(placement.scrollMinimum);
        // Without a maximum in the placement, the bar keeps its current maximum.
        if (placement.scrollMaximum)
            frame1Scrollbar_->setMaximum(*placement.scrollMaximum);
    } else {
        frame1Scrollbar_->hide();
    }
    moveControl(*picInput_, placement.input);
    // A bar that appears stands where the pane is, unscrolled; one that stays keeps where the
    // user had scrolled, as far as its new range goes.
    if (scrollBarAppears)
        frame1Scrollbar_->setValue(static_cast<int>(-placement.input.top));
    // Calling the handler directly puts the picture's top where the bar's value, clamped to the
    // new range, says, even when setValue emitted nothing.
    if (placement.scrollBarShown)
        frame1Scrollbar_Change(frame1Scrollbar_->value());
    // The bar keeps what it can of where the user had scrolled; without it nothing is scrolled.
    frame1SideScrollbar_->setMaximum(placement.sideBarShown ? placement.sideScrollMaximum : 0);
    // The page step stays at least 1, even when the side bar has no width.
    frame1SideScrollbar_->setPageStep(std::max(1, static_cast<int>(placement.sideBar.width)));
    if (placement.sideBarShown)
        moveWidget(*frame1SideScrollbar_, placement.sideBar);
    frame1SideScrollbar_->setVisible(placement.sideBarShown);
    // Called whether or not the bar shows: with a maximum of 0 the value clamps to 0 and the
    // picture returns to the left edge.
    frame1SideScrollbar_Change(frame1SideScrollbar_->value());
    // However the window was arranged, maximised or restored, the user sees the field the next
    // key goes into.
    if (QWidget* focus = QApplication::focusWidget(); focus && picInput_->isAncestorOf(focus))
        scrollIntoView(*focus);
}

QRect SelectionWindowBase::inputPaneInView() const
{
    // QRect's bottom is inclusive, hence the +1. The area is in frame1_'s pixels and starts just
    // below the caption bar.
    QRect inView(QPoint(0, coolFrame1_->geometry().bottom() + 1), frame1_->rect().bottomRight());
    // A shown scrollbar takes its strip off the visible area.
    if (!frame1Scrollbar_->isHidden())
        inView.setRight(frame1Scrollbar_->geometry().left() - 1);
    if (!frame1SideScrollbar_->isHidden())
        inView.setBottom(frame1SideScrollbar_->geometry().top() - 1);
    return inView;
}

void SelectionWindowBase::scrollIntoView(const QWidget& control)
{
    const QRect inView = inputPaneInView();
    const QRect place(control.mapTo(frame1_, QPoint()), control.size());
    // The end with the text first (a value stands at the right, a list's entry at the left), the
    // other end too where the pane is wide enough.
    const auto shift = [](int from, int to, int first, int last, bool lastFirst) {
        if (lastFirst)
            return last > to ? last - to : first < from ? std::max(first - from, last - to) : 0;
        return first < from ? first - from : last > to ? std::min(last - to, first - from) : 0;
    };
    const auto* box = qobject_cast<const QLineEdit*>(&control);
    const bool valueAtTheRight = box && (box->alignment() & Qt::AlignRight);
    // The bars count twips, so the pixel shift is converted. A hidden bar or a zero shift leaves
    // everything unchanged.
    const auto scroll = [](QScrollBar& bar, int pixels) {
        if (bar.isVisible() && pixels != 0)
            bar.setValue(bar.value() + static_cast<int>(pixelsToTwips(pixels)));
    };
    scroll(*frame1SideScrollbar_, shift(inView.left(), inView.right(), place.left(), place.right(), valueAtTheRight));
    // Vertically the bottom end always comes into view first.
    scroll(*frame1Scrollbar_, shift(inView.top(), inView.bottom(), place.top(), place.bottom(), true));
}

void SelectionWindowBase::frame1Scrollbar_Change(int value)
{
    // The bar's value is the scroll; inputTopForScroll turns it into the picture's top.
    picInput_->setTop(inputTopForScroll(value));
    // An open list would otherwise hang at the field's old place.
    closeDropDownLeftBehind();
}

void SelectionWindowBase::frame1SideScrollbar_Change(int value)
{
    picInput_->setLeft(inputLeftForSideScroll(clientOf(*frame1_), value));
    closeDropDownLeftBehind();
}

void SelectionWindowBase::CoolFrame1_Resize()
{
    // The button is a Qt widget sized in pixels; its size is converted to twips for the layout.
    const double buttonWidth = pixelsToTwips(buttonCoolFrame1_->width());
    const double buttonHeight = pixelsToTwips(buttonCoolFrame1_->height());
    const ButtonPosition position =
        placeCollapseButton(coolFrame1_->InternalWidth(), coolFrame1_->Height(), buttonWidth, buttonHeight);
    placeWidget(buttonCoolFrame1_, {position.left, position.top, buttonWidth, buttonHeight});
}

void SelectionWindowBase::PicInput_Resize()
{
    // Each use looks the field up again by name. A field the window lacks reads as left 0, width 0
    // and not shown.
    const auto input = [this](const char* name) { return field(QString::fromLatin1(name)); };
    const auto left = [&](const char* name) { return input(name) ? input(name)->Left() : 0.0; };
    const auto width = [&](const char* name) { return input(name) ? input(name)->Width() : 0.0; };
    const auto shown = [&](const char* name) { return input(name) && !input(name)->isHidden(); };
    InputFieldSizes sizes;
    sizes.paneWidth = picInput_->Width();
    sizes.client = clientOf(*picInput_);
    sizes.evaporatingMeanShown = shown("txtTEM");
    sizes.evaporatingDewLeft = left("txtTED");
    sizes.condensingMeanShown = shown("txtTCM");
    sizes.condensingDewLeft = left("txtTCD");
    sizes.superheatListLeft = left("cmbSh");
    sizes.superheatWidth = width("txtSH");
    sizes.economizerValueShown = shown("txtEco");
    sizes.economizerListLeft = left("cmbEco");
    sizes.economizerWidth = width("txtEco");
    sizes.oilCoolingValueShown = shown("txtOilCooling");
    sizes.oilCoolingListLeft = left("cmbOilCooling");
    sizes.oilCoolingWidth = width("txtOilCooling");
    sizes.calculateWidth = lnkCalculate_ ? lnkCalculate_->Width() : 0;
    const std::optional<InputFieldPlacement> placement = layOutInputFields(sizes);
    // Without a placement, every field keeps its current place and size.
    if (!placement)
        return;
    for (AdvanceText* control : inputs_) {
        // Fields tagged "R" all take the full width.
        if (control->Tag() == QLatin1String("R"))
            control->setWidth(placement->fullWidth);
    }
    // Beside the mean, the dew's unit ends where the mean's caption begins: it keeps the room its
    // text needs in the user's font, and a gap.
    const auto unitRoom = [](const AdvanceText& field) {
        // Gap is in twips.
        constexpr double Gap = 90;
        return pixelsToTwips(QFontMetrics(field.UnitCaptionFont()).horizontalAdvance(field.UnitCaptionText())) + Gap;
    };
    const auto splitRow = [&](const char* dew, const char* mean, const SplitRow& row) {
        setWidth(input(dew), row.dewWidth);
        if (row.meanShown) {
            setWidth(input(mean), row.meanWidth);
            setLeft(input(mean), row.meanLeft);
        }
        // With the mean shown, the dew's unit caption is never narrower than its text plus the
        // gap. Without the mean, it takes the layout's width as it is.
        if (AdvanceText* dewField = input(dew))
            dewField->setUnitCaptionWidth(row.meanShown ? std::max(row.dewUnitCaptionWidth, unitRoom(*dewField))
                                                        : row.dewUnitCaptionWidth);
    };
    splitRow("txtTED", "txtTEM", placement->evaporating);
    splitRow("txtTCD", "txtTCM", placement->condensing);
    const auto valueBoxRow = [&](const char* list, const char* box, const ValueBoxRow& row) {
        // A hidden value box keeps its left; the list's width is always set.
        if (row.boxShown)
            setLeft(input(box), row.boxLeft);
        setWidth(input(list), row.listWidth);
    };
    valueBoxRow("cmbSh", "txtSH", placement->superheat);
    valueBoxRow("cmbEco", "txtEco", placement->economizer);
    valueBoxRow("cmbOilCooling", "txtOilCooling", placement->oilCooling);
    if (lnkCalculate_)
        lnkCalculate_->setLeft(placement->calculateLeft);
    // The separator keeps its vertical position and is 15 twips high.
    placeWidget(shape1_, {placement->separatorLeft, pixelsToTwips(shape1_->y()), placement->separatorWidth, 15});
}

void SelectionWindowBase::frame2_Resize()
{
    // The caption bar's current height goes in, so the help text starts below it.
    const HelpPanePlacement placement = layOutHelpPane(clientOf(*frame2_), cntframe2_->Height());
    moveControl(*cntframe2_, placement.captionBar);
    moveWidget(*rtfHelp_, placement.text);
}

void SelectionWindowBase::frame3_Resize()
{
    // The results list takes whatever placement the frame's inner area gives.
    moveWidget(*lvCps_, layOutResultsList(clientOf(*frame3_)));
}

void SelectionWindowBase::Frame4_Resize()
{
    // The tab bar is as high as its tabs, so that the pages below it stay uncovered.
    const double tabHeight = pixelsToTwips(tabStrip_->sizeHint().height());
    const DetailPanePlacement placement = layOutDetailPane(clientOf(*frame4_), tabHeight);
    // The placement's own height is replaced by the tabs' height.
    moveWidget(*tabStrip_, {placement.tabStrip.left, placement.tabStrip.top, placement.tabStrip.width, tabHeight});
    moveControl(*tabStripContainer_, placement.pages);
}
