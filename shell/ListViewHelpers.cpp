/*
 * Adds list-view behaviour to a QTreeWidget: a flat, unclickable column header, and per-row
 * indentation of the first column through a delegate that reads an item data role. It also
 * provides a hit test that maps a point in twips to the row and column under it.
 */
#include "shell/ListViewHelpers.h"

#include "controls/TwipsGeometry.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

const char* const flatHeaderProperty = "flatColumnHeader";

// Paints column 0 shifted right by the row's indent.
class IndentDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted(option);
        if (index.column() == 0)
            shifted.rect.setLeft(shifted.rect.left() + indentOf(index) * ListItemIndentWidth);
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The size hint grows by the same shift, so a fitted column leaves room for the indented
        // text.
        if (index.column() == 0)
            size.rwidth() += indentOf(index) * ListItemIndentWidth;
        return size;
    }

private:
    static int indentOf(const QModelIndex& index) { return qMax(0, index.data(ListItemIndentRole).toInt()); }
};

} // namespace

void SetFlatColumnHeader(QTreeWidget& list)
{
    QHeaderView* header = list.header();
    // The property marks a header that is already set up, so repeated calls do nothing.
    if (header->property(flatHeaderProperty).toBool())
        return;
    header->setProperty(flatHeaderProperty, true);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background: palette(button); border: none;"
                                         " border-right: 1px solid palette(mid); border-bottom: 1px solid palette(mid);"
                                         " padding: 1px 4px; }"));
}

void SetListItemIndent(QTreeWidget& list, qint32 row, qint32 indent)
{
    // row counts from 1, so row 1 is topLevelItem(0). An out-of-range row gives null and the call
    // does nothing.
    QTreeWidgetItem* item = list.topLevelItem(row - 1);
    if (!item)
        return;
    // The delegate is installed only once, replacing any other delegate. The list owns it as its
    // parent.
    if (!dynamic_cast<IndentDelegate*>(list.itemDelegate()))
        list.setItemDelegate(new IndentDelegate(&list));
    item->setData(0, ListItemIndentRole, indent);
    list.viewport()->update();
}

LVHITTESTINFO ListViewSubItemHitTest(const QTreeWidget& list, float x, float y)
{
    LVHITTESTINFO info;
    info.x = twipsToPixels(x);
    info.y = twipsToPixels(y);
    // x and y are twips relative to the list widget. They are mapped into the viewport, so points
    // over the header fall outside it.
    const QPoint inViewport = list.viewport()->mapFrom(&list, QPoint(info.x, info.y));
    if (list.viewport()->rect().contains(inViewport)) {
        const QModelIndex index = list.indexAt(inViewport);
        info.iItem = index.isValid() ? index.row() : -1;
        // logicalIndexAt gives -1 right of the last column, just as the row is -1 below the last
        // item.
        info.iSubItem = list.header()->logicalIndexAt(inViewport.x());
    }
    return info;
}
