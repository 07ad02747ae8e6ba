/*
 * Fills the compressor results list and drives the detail panes beside it. populateLVCPS passes
 * the window's settings to ResultsListBuilder, and fillResultsList copies the built columns and
 * rows into the tree. PopulateFrame4 then refreshes the detail panes, as it also does after
 * clicks, tab switches and keyboard moves reported by ResultsListWatcher. The flag
 * sizingResultColumns_ separates sizing done by the code from the user dragging the name column,
 * whose width nameColumnUserWidth_ keeps. The resize handlers compute placements in twips through
 * the layout helpers and move a pane only where its placement applies.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/TwipsGeometry.h"
#include "controls/ctlBtn.h"
#include "controls/ctlGraph.h"
#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "engine/clsSelections.h"
#include "shell/ImageList16.h"
#include "shell/ListViewHelpers.h"
#include "shell/MainWindowServices.h"
#include "windows/common/base/DetailPanels.h"
#include "windows/common/export/Clipboard.h"
#include "windows/common/inputs/KeyNumber.h"
#include "windows/common/results/DimensionView.h"
#include "windows/common/results/PolynomialClipboardText.h"
#include "windows/common/results/ResultsListBuilder.h"
#include "windows/common/results/ResultsListRoles.h"
#include "windows/common/results/TechnicalSheetView.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

namespace {

// A placement the container is too small for leaves the panel where it was.
void placeControl(QWidget& widget, const PaneRect& rect)
{
    if (rect.applicable())
        placeWidget(&widget, {rect.left, rect.top, rect.width, rect.height});
}

// The same rule for the window's own controls, which are moved through their own Move rather than
// placeWidget.
void placeControl(ControlBase& control, const PaneRect& rect)
{
    if (rect.applicable())
        control.Move(rect.left, rect.top, rect.width, rect.height);
}

// At least as wide as its header and its widest cell, and never below the design's width.
void fitColumn(QTreeWidget& list, int column, double minimumTwips)
{
    // resizeColumnToContents gives the content width first, and the max can only raise it:
    // contents needing 80 px against a design minimum converting to 100 px end at 100 px.
    list.resizeColumnToContents(column);
    list.setColumnWidth(column, std::max(list.columnWidth(column), twipsToPixels(minimumTwips)));
}

// Rebuilds the list from scratch. Each column gets its header text, key, tag and alignment. Each
// row becomes one top-level item whose column 0 holds the name, key, identity and icon, with
// right-aligned cells after it. It ends with no current or selected row.
void fillResultsList(QTreeWidget& list, const ResultsList& results)
{
    list.clear();
    list.setColumnCount(static_cast<int>(results.columns.size()));
    QTreeWidgetItem* header = list.headerItem();
    for (int c = 0; c < static_cast<int>(results.columns.size()); ++c) {
        const ResultsColumn& column = results.columns[static_cast<size_t>(c)];
        header->setText(c, column.text);
        header->setData(c, ResultsListRole::Key, column.key);
        header->setData(c, ResultsListRole::Tag, column.tag);
        header->setTextAlignment(c, column.rightAligned ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    QList<QTreeWidgetItem*> items;
    for (const ResultsRow& row : results.rows) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, row.text);
        item->setData(0, ResultsListRole::Key, row.key);
        item->setData(0, ResultsListRole::Tag, row.identity);
        item->setIcon(0, ImageList16::icon(row.icon));
        // Cell c goes to column c + 1 because column 0 holds the row's name.
        for (int c = 0; c < row.cells.size(); ++c) {
            item->setText(c + 1, row.cells.at(c));
            item->setTextAlignment(c + 1, Qt::AlignRight | Qt::AlignVCenter);
        }
        items.append(item);
    }
    list.addTopLevelItems(items);
    // The indents are set only after addTopLevelItems, so the items are in the list;
    // SetListItemIndent is given i + 1, a 1-based position.
    for (int i = 0; i < static_cast<int>(results.rows.size()); ++i)
        SetListItemIndent(list, i + 1, results.rows[static_cast<size_t>(i)].indent);
    for (int c = 0; c < static_cast<int>(results.columns.size()); ++c)
        fitColumn(list, c, results.columns[static_cast<size_t>(c)].width);
    // With neither a current nor a selected item, selectedRow returns nullptr until the user picks
    // a row.
    list.setCurrentItem(nullptr);
    list.clearSelection();
}

// Only these keys make the watcher refresh the detail panes; any other key release is ignored.
bool movesTheCurrentRow(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Reacts to what the results list's own signals do not tell: the keyboard moving the
// current row and the mouse moving over a column.
class ResultsListWatcher final : public QObject
{
public:
    // Parented to the list, so it is deleted with it. It filters the list itself, which receives
    // the keys, and its viewport, which receives the mouse moves.
    ResultsListWatcher(QTreeWidget& list, SelectionWindowBase& window)
        : QObject(&list), list_(list), viewport_(list.viewport()), window_(window)
    {
        list.installEventFilter(this);
        viewport_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // On release the press has already moved the current row, so PopulateFrame4 reads the new
        // one. Mouse positions arrive in viewport coordinates and are mapped to the list's own
        // before the hit test.
        if (watched == &list_ && event->type() == QEvent::KeyRelease
            && movesTheCurrentRow(static_cast<QKeyEvent*>(event)->key()))
            window_.PopulateFrame4();
        else if (watched == viewport_ && event->type() == QEvent::MouseMove)
            window_.lvCps_MouseMove(viewport_->mapTo(&list_, static_cast<QMouseEvent*>(event)->position().toPoint()));
        // Returning false lets the list handle every event as usual.
        return false;
    }

private:
    QTreeWidget& list_;
    QWidget* viewport_;
    SelectionWindowBase& window_;
};

} // namespace

void SelectionWindowBase::connectResults()
{
    // The name column keeps the width the user drags it to across refills.
    connect(lvCps_->header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // sizingResultColumns_ is true while the code itself sizes columns, so only a drag by the
        // user is stored.
        if (column == 0 && !sizingResultColumns_)
            nameColumnUserWidth_ = width;
    });
    // Without tracking, move events would come only while a button is held, and the column
    // tooltips would not follow the pointer.
    lvCps_->setMouseTracking(true);
    lvCps_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The watcher belongs to the list through its parent, so no pointer to it is kept.
    new ResultsListWatcher(*lvCps_, *this);
    connect(lvCps_, &QTreeWidget::itemClicked, this, &SelectionWindowBase::lvCps_ItemClick);
    // Ctrl and Shift with a click or a key change the rows Copy takes, not the row shown.
    connect(lvCps_, &QTreeWidget::itemSelectionChanged, this, [this] {
        // The Copy command is only touched while this window owns the main window's commands.
        if (ownsMainCommands())
            showCopyCommand();
    });
    connect(lvCps_, &QWidget::customContextMenuRequested, this, &SelectionWindowBase::showCompressorMenu);
    connect(tabStrip_, &QTabBar::currentChanged, this, &SelectionWindowBase::TabStrip_Click);
    connect(tabStripContainer_, &Container::Resize, this, &SelectionWindowBase::TabStripContainer_Resize);
    connect(picPolynomials_, &Container::Resize, this, &SelectionWindowBase::picPolynomials_Resize);
    connect(ctlCopyPolynomials_, &ctlBtn::Click, this, &SelectionWindowBase::ctlCopyPolynomials_Click);
    connect(picScroll_, &QScrollBar::valueChanged, this, &SelectionWindowBase::PicScroll_Change);
    connect(picGraphLbl_, &Container::Resize, this, &SelectionWindowBase::picGraphLbl_Resize);
}

void SelectionWindowBase::populateLVCPS(qint32 eGroupBy)
{
    ResultsListInput input;
    // The column definitions are read from the list's "Tag" property and handed to the builder as
    // text.
    input.columnDefinitions = lvCps_->property("Tag").toString();
    input.supportRows = lvSupport;
    input.groupBy = eGroupBy;
    input.measureUnit = measureUnit_;
    input.economizerMode = optionNumber(QStringLiteral("cmbEco"));
    input.nameColumnText = oApplication().DictionaryRead(QStringLiteral("variables.compressor.name"));
    input.degreeSign = oApplication().DictionaryRead(QStringLiteral("general.variable03"));
    input.redCellText = policy_.redCellText;
    const ResultsList results = ResultsListBuilder::build(input, Selection.get(), ResultColumns);
    {
        // The rollback holds the flag true only for the fill and restores it when the block ends,
        // so the resizes fitColumn causes never overwrite the user's width.
        const QScopedValueRollback<bool> sizing(sizingResultColumns_, true);
        fillResultsList(*lvCps_, results);
    }
    // The user's dragged width, if any, replaces the fitted width of the name column.
    sizeNameColumn(results.columns.front().width);
    // No row is selected now: the detail panes must not go on showing the one that was.
    PopulateFrame4();
    // Faulty definitions are reported after the list is already shown without them.
    if (!results.faultyDefinitions.isEmpty())
        MsgBox(QStringLiteral("The catalogue's results list holds column definitions whose visibility code is out of "
                              "range; the list is shown without them:\n")
                   + results.faultyDefinitions.join(QLatin1Char('\n')),
               MessageIcon::Exclamation);
}

// The current item counts only if it is also selected; after a Ctrl-click deselects it, or after a
// refill, there is none.
QTreeWidgetItem* SelectionWindowBase::selectedRow() const
{
    QTreeWidgetItem* row = lvCps_->currentItem();
    return row && row->isSelected() ? row : nullptr;
}

void SelectionWindowBase::lvCps_ItemClick()
{
    PopulateFrame4();
}

void SelectionWindowBase::showCompressorMenu()
{
    const QTreeWidgetItem* row = selectedRow();
    // No menu appears without a selected row, or for a row whose key starts with '@'.
    if (!row || row->data(0, ResultsListRole::Key).toString().startsWith('@'))
        return;
    // cpsPopupMenu may give nullptr, and then nothing is shown.
    if (QMenu* menu = services_.cpsPopupMenu())
        menu->popup(QCursor::pos());
}

void SelectionWindowBase::lvCps_MouseMove(const QPoint& position)
{
    // The hit test works in twips, so both pixel coordinates are converted first.
    const LVHITTESTINFO hit = ListViewSubItemHitTest(*lvCps_, static_cast<float>(pixelsToTwips(position.x())),
                                                     static_cast<float>(pixelsToTwips(position.y())));
    // A miss (a negative sub-item) or a column beyond the list leaves the last tooltip in place.
    if (hit.iSubItem < 0 || hit.iSubItem >= lvCps_->columnCount())
        return;
    // The tooltip text is the Tag the builder set on the header for that column.
    const QString description = lvCps_->headerItem()->data(hit.iSubItem, ResultsListRole::Tag).toString();
    frame3_->setToolTip(description);
    lvCps_->setToolTip(description);
}

void SelectionWindowBase::MnuPopUp(const QString& value)
{
    // Keys are compared in lower case, and tab keys are checked before the commands, so a tab
    // whose key equals a command key selects the tab. Any unknown key does nothing.
    const QString key = value.toLower();
    for (int i = 0; i < tabStrip_->count(); ++i) {
        if (tabStrip_->tabData(i).toString() == key) {
            selectDetailTab(key);
            return;
        }
    }
    if (key == QLatin1String("print"))
        PrintReport(false);
    else if (key == QLatin1String("printpreview"))
        PrintReport(true);
    else if (key == QLatin1String("copytoclipboard"))
        CopyToClipBoard();
}

void SelectionWindowBase::selectDetailTab(const QString& key)
{
    for (int i = 0; i < tabStrip_->count(); ++i) {
        if (tabStrip_->tabData(i).toString() != key)
            continue;
        // Setting the index a tab already has emits no currentChanged, so the tab switch is called
        // directly to refresh the panes.
        if (tabStrip_->currentIndex() == i)
            TabStrip_Click();
        else
            tabStrip_->setCurrentIndex(i); // its change runs the tab switch
        return;
    }
}

QWidget* SelectionWindowBase::detailPanel(const QString& name) const
{
    // Only direct children of the container count, names are matched without regard to case, and
    // the first match wins.
    for (QWidget* child : tabStripContainer_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

void SelectionWindowBase::TabStrip_Click()
{
    const auto tagOf = [this](int index) {
        // A tab's panel name is read from the tab strip's property "tag_" followed by that tab's
        // key.
        return tabStrip_->property(QByteArray("tag_") + tabStrip_->tabData(index).toString().toLatin1()).toString();
    };
    const auto markMenuItem = [this](int index, bool checked) {
        if (ownsMainCommands())
            services_.checkMenuItem(QStringLiteral("mnu_cpspopup_") + tabStrip_->tabData(index).toString(), checked);
    };
    // Every panel is hidden and every menu item unchecked first, so only the current tab's panel
    // and item end up shown and checked.
    for (int i = 0; i < tabStrip_->count(); ++i) {
        if (QWidget* panel = detailPanel(tagOf(i)))
            panel->hide();
        markMenuItem(i, false);
    }
    const int current = tabStrip_->currentIndex();
    // With no current tab (index -1) all panels stay hidden, but the panes are still refilled.
    if (current >= 0) {
        if (QWidget* panel = detailPanel(tagOf(current)))
            panel->show();
        markMenuItem(current, true);
        tabStrip_->setProperty("Tag", tabStrip_->tabData(current).toString());
    }
    PopulateFrame4();
}

void SelectionWindowBase::TabStripContainer_Resize()
{
    DetailPanelSizes sizes;
    sizes.client = {tabStripContainer_->InternalLeft(), tabStripContainer_->InternalTop(),
                    tabStripContainer_->InternalWidth(), tabStripContainer_->InternalHeight()};
    sizes.outerWidth = tabStripContainer_->Width();
    sizes.graphLabelsHeight = picGraphLbl_->Height();
    sizes.scrollBarWidth = pixelsToTwips(picScroll_->sizeHint().width());
    // layOutDetailPanels decides every rectangle from these sizes; this method only applies them.
    const DetailPanelPlacement placement = layOutDetailPanels(sizes);
    placeControl(*lvMessages_, placement.messages);
    placeControl(*picGraphLbl_, placement.graphLabels);
    placeControl(*limitgraph_, placement.graph);
    placeControl(*picScroll_, placement.scrollBar);
    // The sheet's top is minus the scroll value, so after a resize the technical sheet keeps the
    // offset PicScroll_Change gave it.
    placeControl(*picTecnic_, {placement.sheet.left, -static_cast<double>(picScroll_->value()), placement.sheet.width,
                               placement.sheet.height});
    placeControl(*picDimension_, placement.dimension);
    placeControl(*picPolynomials_, placement.polynomials);
    // The messages column is resized only when the layout gives it a positive width.
    if (placement.messagesColumnWidth > 0)
        lvMessages_->setColumnWidth(0, twipsToPixels(placement.messagesColumnWidth));
}

void SelectionWindowBase::picGraphLbl_Resize()
{
    // The label heights are their size hints converted to twips.
    const GraphLabelsPlacement placement = layOutGraphLabels(
        {picGraphLbl_->InternalLeft(), picGraphLbl_->InternalTop(), picGraphLbl_->InternalWidth(), picGraphLbl_->InternalHeight()},
        pixelsToTwips(lblGraph1_->sizeHint().height()), pixelsToTwips(lblGraph2_->sizeHint().height()));
    placeControl(*lblGraph1_, placement.first);
    placeControl(*lblGraph2_, placement.second);
}

void SelectionWindowBase::sizeNameColumn(double minimumTwips)
{
    const QScopedValueRollback<bool> sizing(sizingResultColumns_, true);
    // A width of 0 means the user has not dragged the column; any other value is a pixel width
    // from sectionResized.
    if (nameColumnUserWidth_ > 0)
        lvCps_->setColumnWidth(0, nameColumnUserWidth_);
    else
        fitColumn(*lvCps_, 0, minimumTwips);
}

void SelectionWindowBase::picPolynomials_Resize()
{
    // Its last step refills the panes, which must not lay this pane out again meanwhile.
    if (resizingPolynomials_)
        return;
    resizingPolynomials_ = true;
    PolynomialPaneSizes sizes;
    sizes.client = {0, 0, picPolynomials_->Width(), picPolynomials_->Height()};
    sizes.buttonWidth = ctlCopyPolynomials_->Width();
    sizes.buttonHeight = ctlCopyPolynomials_->Height();
    // The note's width on a single line, plus one pixel, converted to twips.
    sizes.noteLineWidth = pixelsToTwips(labelPoly_->fontMetrics().horizontalAdvance(labelPoly_->text()) + 1);
    // The layout can ask the label's height for any trial width; twips are converted to pixels and
    // back.
    sizes.noteHeightForWidth = [this](double width) {
        return pixelsToTwips(labelPoly_->heightForWidth(twipsToPixels(width)));
    };
    const PolynomialPanePlacement placement = layOutPolynomialPane(sizes);
    // The button keeps its own size; only its position comes from the layout.
    ctlCopyPolynomials_->Move(placement.buttonLeft, placement.buttonTop, sizes.buttonWidth, sizes.buttonHeight);
    placeControl(*lvPolynomials_, placement.table);
    placeControl(*labelPoly_, placement.note);
    TabStrip_Click();
    // The flag is cleared only after TabStrip_Click, so resizes it causes return early.
    resizingPolynomials_ = false;
}

void SelectionWindowBase::ctlCopyPolynomials_Click()
{
    // Header texts and every row's cells are gathered in column order, then
    // PolynomialClipboardText formats the copied text.
    QStringList headers;
    const QTreeWidgetItem* header = lvPolynomials_->headerItem();
    for (int c = 0; c < lvPolynomials_->columnCount(); ++c)
        headers << header->text(c);
    std::vector<QStringList> rows;
    for (int r = 0; r < lvPolynomials_->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = lvPolynomials_->topLevelItem(r);
        QStringList cells;
        for (int c = 0; c < item->columnCount(); ++c)
            cells << item->text(c);
        rows.push_back(cells);
    }
    copyTextToClipboard(PolynomialClipboardText::text(headers, rows));
}

void SelectionWindowBase::PicScroll_Change(int value)
{
    // The scroll value is in twips; the negative offset moves the sheet up as the value grows.
    picTecnic_->move(picTecnic_->x(), -twipsToPixels(value));
}
