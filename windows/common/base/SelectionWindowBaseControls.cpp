/*
 * Builds the selection window's widgets: a splitter whose first side holds the input pane, and
 * whose second side shows either the help pane or a results splitter that stays hidden until there
 * are results. buildControls creates that splitter and then calls buildInputPane, buildHelpPane
 * and buildResultsPane in that order, because the connections that follow use the frames and
 * scroll bars those calls create. The input rows come from policy_.inputDesign, sorted by tab
 * index. Each row is kept in inputs_ in creation order and in inputsByName_ under its lower-cased
 * name, which is what field() reads. The results pane pairs the compressor list with a tab strip,
 * and each tab carries a key and the tag of its panel.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/DropDownArrow.h"
#include "controls/Splitter.h"
#include "controls/ctlBtn.h"
#include "controls/ctlCombo.h"
#include "controls/ctlGraph.h"
#include "core/KeyTextList.h"
#include "shell/ImageList16.h"
#include "shell/ListViewHelpers.h"
#include "windows/common/results/DimensionView.h"
#include "windows/common/results/EnvelopeGraphDesign.h"
#include "windows/common/results/TechnicalSheetView.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Grey = 0x808080;
constexpr quint32 LightGrey = 0xC0C0C0;
constexpr int ResultsPaneNarrowest = 2250;

// Makes a Container with no caption and light grey borders on all four sides, with a white back
// colour unless another is given. Callers that need a caption or other borders turn them on
// afterwards, as buildInputPane does for Frame1 and CoolFrame1.
Container* pane(const QString& name, QWidget* parent, quint32 backColor = White)
{
    auto* container = new Container(name, parent);
    container->setBackColor(backColor);
    container->setCaptionVisible(false);
    container->setBordersColor(LightGrey);
    container->Border(LightGrey, LightGrey, LightGrey, LightGrey);
    return container;
}

// Makes a QTreeWidget that behaves as a plain list: no root decoration, so top-level rows get no
// expand indent; uniform row heights, so Qt does not measure each row; Tahoma 8; and the header
// look from SetFlatColumnHeader.
QTreeWidget* flatList(const QString& name, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setFont(QFont(QStringLiteral("Tahoma"), 8));
    SetFlatColumnHeader(*list);
    return list;
}

// Each tab's tag names its panel (found without regard to case).
struct TabDesign
{
    // English caption, which Traduci replaces with the dictionary text for the tab.
    const char* caption;
    // Stored as the tab's data. PopulateFrame4 compares it lower-cased to pick the panel filler,
    // and Traduci appends it to "frmselection.tabstrip.tabs." to look up the caption.
    const char* key;
    // Stored on the tab strip as the dynamic property "tag_" plus the key; for example, tag_limits
    // holds "limitgraph".
    const char* tag;
};

// The order of this array is the order of the tabs, so Messages at index 0 is the tab that is
// current when the strip is built.
constexpr TabDesign Tabs[] = {{"Messages", "messages", "lvmessages"},
                              {"Technical data", "tecnic", "pictecnic"},
                              {"Polynomials", "polynomials", "picpolynomials"},
                              {"Dimension", "dimension", "picDimension"},
                              {"Limits", "limits", "limitgraph"}};

} // namespace

// The connect calls need the members that the three build calls create, and the splitter's first
// child and position are set only once both of its sides exist.
void SelectionWindowBase::buildControls()
{
    splitter1_ = new Splitter(QStringLiteral("Splitter1"), this);
    splitter1_->setMinSize1(0);
    splitter1_->setMaxSize(6000);
    // However narrow the window, a part of the results list (or the help) stays in view.
    splitter1_->setMinSize2(ResultsPaneNarrowest);
    splitter1_->setLiveUpdate(false);
    buildInputPane();
    buildHelpPane();
    buildResultsPane();
    connect(frame1_, &Container::Resize, this, &SelectionWindowBase::Frame1_Resize);
    connect(coolFrame1_, &Container::Resize, this, &SelectionWindowBase::CoolFrame1_Resize);
    connect(picInput_, &Container::Resize, this, &SelectionWindowBase::PicInput_Resize);
    connect(frame1Scrollbar_, &QScrollBar::valueChanged, this, &SelectionWindowBase::frame1Scrollbar_Change);
    connect(frame1SideScrollbar_, &QScrollBar::valueChanged, this, &SelectionWindowBase::frame1SideScrollbar_Change);
    connect(frame2_, &Container::Resize, this, &SelectionWindowBase::frame2_Resize);
    connect(frame3_, &Container::Resize, this, &SelectionWindowBase::frame3_Resize);
    connect(frame4_, &Container::Resize, this, &SelectionWindowBase::Frame4_Resize);
    // The child is named, not passed, so this string must match the name that buildInputPane gives
    // frame1_.
    splitter1_->setChild1(QStringLiteral("Frame1"));
    // Starting bar position. The first side may shrink to nothing (minimum 0), while the second
    // side keeps at least ResultsPaneNarrowest.
    splitter1_->setSplitterPos(6570);
}

// Frame1 holds the CoolFrame1 caption bar with its collapse button, the PicInput panel with every
// input row, the calculate button and a separator line, two scroll bars and a combo. The scroll
// bars and the combo start hidden.
void SelectionWindowBase::buildInputPane()
{
    frame1_ = pane(QStringLiteral("Frame1"), splitter1_);
    // Replaces the light grey borders that pane() set with grey ones.
    frame1_->Border(Grey, Grey, Grey, Grey);

    coolFrame1_ = pane(QStringLiteral("CoolFrame1"), frame1_, 0x8000000F);
    coolFrame1_->Move(0, 0, 6000, 375);
    coolFrame1_->setCaptionVisible(true);
    coolFrame1_->setCaptionText(QStringLiteral(" Project Conditions"));
    QFont captionFont(QStringLiteral("Tahoma"), 8);
    captionFont.setBold(true);
    coolFrame1_->setFont(captionFont);

    buttonCoolFrame1_ = new QToolButton(coolFrame1_);
    buttonCoolFrame1_->setObjectName(QStringLiteral("ButtonCoolFrame1"));
    buttonCoolFrame1_->setIcon(ImageList16::icon(QStringLiteral("buttonx")));
    buttonCoolFrame1_->setAutoRaise(true);
    // The mouse's alone, like the tool band's button that does the same: the keyboard that Qt
    // hands on when a window is restored or a control hidden must not land where Space
    // collapses the pane.
    buttonCoolFrame1_->setFocusPolicy(Qt::NoFocus);
    placeWidget(buttonCoolFrame1_, {5600, 22, 345, 330});

    frame1Scrollbar_ = new QScrollBar(Qt::Vertical, frame1_);
    frame1Scrollbar_->setObjectName(QStringLiteral("frame1Scrollbar"));
    placeWidget(frame1Scrollbar_, {5700, 375, 255, 3000});
    frame1Scrollbar_->setSingleStep(100);
    frame1Scrollbar_->setPageStep(1000);
    frame1Scrollbar_->hide();

    // No page step is set on this bar, so QAbstractSlider's default page step applies.
    frame1SideScrollbar_ = new QScrollBar(Qt::Horizontal, frame1_);
    frame1SideScrollbar_->setObjectName(QStringLiteral("frame1SideScrollbar"));
    placeWidget(frame1SideScrollbar_, {0, 6000, 3000, 255});
    frame1SideScrollbar_->setSingleStep(100);
    frame1SideScrollbar_->hide();

    picInput_ = pane(QStringLiteral("PicInput"), frame1_);
    picInput_->setBorderVisible(false);
    picInput_->Move(100, 675, 5415, 6615);

    // Works on a copy, so sorting leaves the policy's own list alone. stable_sort keeps rows that
    // share a tabIndex in their design order. Creation order becomes the order of inputs_ and of
    // Qt's default focus chain.
    std::vector<InputFieldDesign> design = policy_.inputDesign;
    std::stable_sort(design.begin(), design.end(),
                     [](const InputFieldDesign& a, const InputFieldDesign& b) { return a.tabIndex < b.tabIndex; });
    for (const InputFieldDesign& row : design) {
        // A button row becomes lnkCalculate_ instead of a field, with its height fixed at 375. The
        // checks on lnkCalculate_ below and in Traduci allow for a design that has no button row.
        if (row.kind == InputKind::Button) {
            lnkCalculate_ = new ctlBtn(row.name, picInput_);
            lnkCalculate_->setCaption(row.caption);
            lnkCalculate_->Move(row.left, row.top, row.width, 375);
            continue;
        }
        AdvanceText* input = buildInputField(row);
        inputs_.append(input);
        // field() lower-cases its argument as well, so lookups by name ignore case.
        inputsByName_.insert(row.name.toLower(), input);
    }
    // The design state: Tab moves through the dew temperatures until the user enters another kind.
    setTabStops(QStringLiteral("txtTED"));

    // Under the frequency or subcooling rows, over the calculate button.
    shape1_ = new QFrame(picInput_);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    static_cast<QFrame*>(shape1_)->setFrameShape(QFrame::HLine);
    static_cast<QFrame*>(shape1_)->setFrameShadow(QFrame::Plain);
    // For example, a button at top 4800 puts the line at 4680; with no button the line sits at
    // 4440.
    const double shapeTop = lnkCalculate_ ? lnkCalculate_->Top() - 120 : 4440;
    placeWidget(shape1_, {0, shapeTop, 4935, 15});

    ctlCombo_ = new ctlCombo(QStringLiteral("ctlCombo"), picInput_);
    ctlCombo_->Move(2400, 6000, 1095, 750);
    ctlCombo_->hide();
    // Scrolled, the inputs pass under the caption bar and the scroll bars, not over them.
    for (QWidget* edge : {static_cast<QWidget*>(coolFrame1_), static_cast<QWidget*>(frame1Scrollbar_),
                          static_cast<QWidget*>(frame1SideScrollbar_)})
        edge->raise();
}

// A List row becomes locked text with a drop-down button. Its text is GetKeyValue of designKey in
// designList, and the list and key are stored as Tag1 and key so that Traduci can look the text up
// again in a new language. Every other kind is formatted as #0.00 and holds designValue.
AdvanceText* SelectionWindowBase::buildInputField(const InputFieldDesign& design)
{
    auto* input = new AdvanceText(design.name, picInput_);
    input->Move(design.left, design.top, design.width, 285);
    input->setTag(design.tag);
    input->setHelpKey(design.helpKey);
    // The caption and the unit caption are shown only when their text is not empty.
    input->setCaptionVisible(!design.caption.isEmpty());
    input->setCaptionText(design.caption);
    // 1260 is also the width that Traduci, through ResizeControls, gives these captions in every
    // language except cn-CN, which gets 1720.
    input->setCaptionWidth(1260);
    input->setCaptionBackColor(White);
    input->setUnitCaptionVisible(!design.unitCaption.isEmpty());
    input->setUnitCaptionText(design.unitCaption);
    input->setUnitCaptionBackColor(White);
    input->setUnitCaptionWidth(600);
    input->setTextFont(QFont(QStringLiteral("Tahoma"), 8));
    input->setCaptionFont(QFont(QStringLiteral("Tahoma"), 8));
    input->setUnitCaptionFont(QFont(QStringLiteral("Tahoma"), 8));
    if (design.kind == InputKind::List) {
        input->setTextType(0);
        input->setLocked(true);
        input->setButtonVisible(true);
        input->setButtonWidth(225);
        // The arrow is drawn for the field's device pixel ratio so it stays sharp on high-density
        // screens.
        input->setButtonPicture(dropDownArrow(input->devicePixelRatioF()));
        input->setButtonBackColor(0xE0E0E0);
        input->setButtonBackColorOnClick(Grey);
        input->setTag1(design.designList);
        input->setkey(design.designKey);
        input->setTextValue(GetKeyValue(design.designKey, design.designList));
    } else {
        input->setTextType(1);
        input->setTextFormat(QStringLiteral("#0.00"));
        input->setTextAlignment(1);
        // Without a design value, the field starts as an empty string rather than a number.
        input->setTextValue(design.hasDesignValue ? QVariant(design.designValue) : QVariant(QString()));
    }
    input->setEnabledFlag(design.enabled);
    input->setVisible(design.visible);
    return input;
}

// frame2 holds the help. cntframe2 is a grey caption bar that VisualizzaHelp shows only when there
// is help text. rtfHelp shows the text, and its Tag property holds the name of the field whose
// help is on screen, or is empty for none.
void SelectionWindowBase::buildHelpPane()
{
    frame2_ = pane(QStringLiteral("frame2"), splitter1_);
    cntframe2_ = pane(QStringLiteral("cntframe2"), frame2_, Grey);
    cntframe2_->Move(0, 0, 6000, 375);
    QFont captionFont(QStringLiteral("Tahoma"), 12);
    captionFont.setBold(true);
    cntframe2_->setFont(captionFont);
    cntframe2_->setCaptionForeColor(White);
    cntframe2_->setCaptionVisible(true);
    cntframe2_->setCaptionText(QString());
    cntframe2_->hide();

    rtfHelp_ = new QTextBrowser(frame2_);
    rtfHelp_->setObjectName(QStringLiteral("rtfHelp"));
    rtfHelp_->setFont(QFont(QStringLiteral("Verdana"), 8));
    rtfHelp_->setFrameShape(QFrame::NoFrame);
    rtfHelp_->setFocusPolicy(Qt::NoFocus);
    rtfHelp_->setProperty("Tag", QString());
}

// splitter2 stays hidden until results are shown. It holds frame3, with the compressor list lvCps,
// and Frame4, with the tab strip over tabStripContainer. Every tab panel starts hidden except
// lvMessages, which is the panel of the first tab.
void SelectionWindowBase::buildResultsPane()
{
    splitter2_ = new Splitter(QStringLiteral("Splitter2"), splitter1_);
    splitter2_->setOrientation(1);
    splitter2_->setLiveUpdate(false);
    splitter2_->hide();

    frame3_ = pane(QStringLiteral("frame3"), splitter2_);
    lvCps_ = flatList(QStringLiteral("lvCps"), frame3_);
    // Several rows can be selected at once, and export and copy read each row's selected state.
    lvCps_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvCps_->setIconSize(QSize(16, 16));
    // Columns as wide as they need: the space right of the last one stays empty.
    lvCps_->header()->setStretchLastSection(false);
    frame4_ = pane(QStringLiteral("Frame4"), splitter2_);
    tabStrip_ = new QTabBar(frame4_);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->setExpanding(false);
    for (const TabDesign& tab : Tabs) {
        const int index = tabStrip_->addTab(QString::fromUtf8(tab.caption));
        tabStrip_->setTabData(index, QString::fromLatin1(tab.key));
        tabStrip_->setProperty(QByteArray("tag_") + tab.key, QString::fromLatin1(tab.tag));
    }
    tabStripContainer_ = pane(QStringLiteral("TabStripContainer"), frame4_);
    lvMessages_ = flatList(QStringLiteral("lvMessages"), tabStripContainer_);
    lvMessages_->setHeaderHidden(true);
    lvMessages_->setColumnCount(1);
    lvMessages_->setIconSize(QSize(16, 16));
    // Its one column spans the list; a scroll bar for the frame's last pixel would only clutter it.
    lvMessages_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picTecnic_ = new TechnicalSheetView(QStringLiteral("picTecnic"), tabStripContainer_);
    picTecnic_->hide();
    picPolynomials_ = pane(QStringLiteral("picPolynomials"), tabStripContainer_);
    picPolynomials_->hide();
    lvPolynomials_ = flatList(QStringLiteral("lvPolynomials"), picPolynomials_);
    // One Type column followed by ten coefficient columns, C1 to C10.
    lvPolynomials_->setHeaderLabels({"Type", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"});
    lvPolynomials_->header()->setStretchLastSection(false);
    ctlCopyPolynomials_ = new ctlBtn(QStringLiteral("ctlCopyPolynomials"), picPolynomials_);
    ctlCopyPolynomials_->setCaption(QStringLiteral("Copy to clipboard"));
    ctlCopyPolynomials_->Move(0, 0, 1800, 375);
    labelPoly_ = new QLabel(picPolynomials_);
    labelPoly_->setObjectName(QStringLiteral("labelPoly"));
    labelPoly_->setWordWrap(true);
    picDimension_ = new DimensionView(QStringLiteral("picDimension"), tabStripContainer_);
    picDimension_->hide();
    limitgraph_ = newEnvelopeGraph(QStringLiteral("limitgraph"), tabStripContainer_);
    limitgraph_->hide();
    // The envelope legend, which fillLimits shows and PopulateFrame4 hides again.
    picGraphLbl_ = pane(QStringLiteral("picGraphLbl"), tabStripContainer_);
    picGraphLbl_->Move(0, 0, 6000, 600);
    picGraphLbl_->hide();
    lblGraph1_ = new QLabel(picGraphLbl_);
    lblGraph1_->setObjectName(QStringLiteral("lblGraph1"));
    lblGraph2_ = new QLabel(picGraphLbl_);
    lblGraph2_->setObjectName(QStringLiteral("lblGraph2"));
    for (QLabel* label : {lblGraph1_, lblGraph2_})
        label->setProperty("Tag", QString());
    picScroll_ = new QScrollBar(Qt::Vertical, tabStripContainer_);
    picScroll_->setObjectName(QStringLiteral("PicScroll"));
    picScroll_->setSingleStep(120);
    picScroll_->setPageStep(1200);
    // Shown only while the technical data tab is current.
    picScroll_->hide();
    connectResults();

    splitter2_->setChild1(QStringLiteral("Frame3"));
    splitter2_->setChild2(QStringLiteral("Frame4"));
    splitter2_->setSplitterPos(5070);
    // As a loaded splitter: the ratio, assigned after the position, places the bar. The position
    // alone would fix a ratio against the size the pane has before it is ever laid out.
    splitter2_->setRatioFromTop(0.5f);
}

// Returns null when no input has that name.
AdvanceText* SelectionWindowBase::field(const QString& name) const
{
    return inputsByName_.value(name.toLower(), nullptr);
}
