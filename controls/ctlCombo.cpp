/*
 * Implements the drop-down list as a list widget filling the control, with a size grip over its
 * bottom-right corner. Populate turns a text such as "1|Red;2|Blue" into items keyed "@1" and
 * "@2", kept in items_ and in each item's user data. commit gathers the chosen keys and texts and
 * emits KeysSelect; OutFocus asks the owner to close. A single click commits in plain mode, while
 * multiple selection and tick boxes wait for Enter, Tab or the focus leaving, and Esc closes
 * without committing.
 */
#include "controls/ctlCombo.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionSizeGrip>

namespace {

constexpr double GripSize = 240;
const QString AllKey = QStringLiteral("@*");

QString itemKey(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toString();
}

} // namespace

ctlCombo::ctlCombo(const QString& name, QWidget* parent)
    : ControlBase(name, parent), lv_(new QListWidget(this)), picresize_(new QWidget(this))
{
    lv_->setObjectName(QStringLiteral("lv"));
    picresize_->setObjectName(QStringLiteral("picresize"));
    markAsPart(lv_);
    markAsPart(picresize_);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    lv_->setFont(font);
    // Focus given to the control goes to the list, so its keys reach the filter below.
    setFocusProxy(lv_);
    picresize_->setCursor(Qt::SizeFDiagCursor);
    picresize_->setFocusPolicy(Qt::NoFocus);
    lv_->installEventFilter(this);
    // Mouse presses and releases on the rows arrive at the viewport, not the list, hence its own
    // filter.
    lv_->viewport()->installEventFilter(this);
    picresize_->installEventFilter(this);
    connect(lv_, &QListWidget::itemClicked, this, &ctlCombo::onItemClicked);
    connect(lv_, &QListWidget::itemChanged, this, &ctlCombo::onTickChanged);
    connect(lv_, &QListWidget::itemDoubleClicked, this, &ctlCombo::onDoubleClick);
    // The focus leaving the control commits, unless Esc closed it.
    connect(this, &ControlBase::LostFocus, this, [this] {
        if (!escapePressed_)
            commit();
        emit OutFocus();
    });
    setWidth(3990);
    setHeight(2220);
}

void ctlCombo::Populate(const QString& vList, const QString& vKeys, bool vMultiselect, bool vCheckBoxes)
{
    selectedKeys_.clear();
    selectedDescriptions_.clear();
    // An opening closed by Esc stays uncommitted; the next one starts afresh, so its ticks
    // are not lost to a flag left from before.
    escapePressed_ = false;
    // Tick boxes force single selection; the ticks alone carry the choice.
    if (vCheckBoxes)
        vMultiselect = false;

    // ownChange_ keeps onTickChanged from treating the ticks set while filling as the user's.
    ownChange_ = true;
    lv_->clear();
    items_.clear();
    lv_->setSelectionMode(vMultiselect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // Each piece is key|text, and a piece without a bar gets empty text: "1|Red;2|Blue;1|Green"
    // gives two items, Red and Blue.
    for (const QString& piece : vList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(QLatin1Char('|'));
        const QString key = QStringLiteral("@") + parts.at(0);
        if (items_.contains(key))
            continue; // a repeated key keeps the first entry
        auto* item = new QListWidgetItem(parts.size() > 1 ? parts.at(1) : QString(), lv_);
        item->setData(Qt::UserRole, key);
        if (vCheckBoxes) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        items_.insert(key, item);
    }
    const QStringList keys = vKeys.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QListWidgetItem* topChosen = nullptr;
    // With vKeys "2;1" both items are selected, and ticked in tick mode; Red, in row 0, becomes
    // topChosen.
    for (const QString& key : keys) {
        QListWidgetItem* item = items_.value(QStringLiteral("@") + key);
        if (!item)
            continue;
        item->setSelected(true);
        if (vCheckBoxes)
            item->setCheckState(Qt::Checked);
        if (!topChosen || lv_->row(item) < lv_->row(topChosen))
            topChosen = item;
    }
    // The arrow keys start from the chosen entry (the topmost of several), not from the top
    // of the list; only a single chosen entry is scrolled into view, below.
    if (topChosen) {
        const bool autoScroll = lv_->hasAutoScroll();
        lv_->setAutoScroll(false);
        // NoUpdate moves the current item without changing the selection, and auto-scroll is off
        // meanwhile so this alone does not scroll.
        lv_->setCurrentItem(topChosen, QItemSelectionModel::NoUpdate);
        lv_->setAutoScroll(autoScroll);
    }
    if (!vKeys.isEmpty() && !vKeys.contains(QLatin1Char(';'))) {
        if (QListWidgetItem* item = items_.value(QStringLiteral("@") + vKeys))
            lv_->scrollToItem(item);
    }
    if (vCheckBoxes) {
        // The list key "*" is the All entry, shown bold only in tick mode.
        if (QListWidgetItem* all = items_.value(AllKey)) {
            QFont bold = all->font();
            bold.setBold(true);
            all->setFont(bold);
        }
    }
    ownChange_ = false;
    multiSelectMode_ = vMultiselect;
    checkBoxMode_ = vCheckBoxes;
    selectedKeys_ = vKeys;
}

QVariant ctlCombo::RowHeight() const
{
    if (lv_->count() == 0)
        return QVariant::fromValue(static_cast<qint16>(0));
    return QVariant::fromValue(static_cast<float>(lv_->sizeHintForRow(0) * TwipsPerPixel));
}

QVariant ctlCombo::ListCount() const
{
    return QVariant::fromValue(static_cast<qint32>(lv_->count()));
}

// Joins the ticked items in tick mode, else the selected ones, with ';' and keys without their
// "@": ticks on Red and Blue give "1;2" and "Red;Blue". In tick mode with nothing ticked the
// result is "*" and "All".
void ctlCombo::CollectSelection()
{
    QString keys;
    QString texts;
    for (int row = 0; row < lv_->count(); ++row) {
        const QListWidgetItem* item = lv_->item(row);
        const bool contributes = checkBoxMode_ ? item->checkState() == Qt::Checked : item->isSelected();
        if (contributes) {
            if (!keys.trimmed().isEmpty()) {
                keys += QLatin1Char(';');
                texts += QLatin1Char(';');
            }
            keys += itemKey(item).mid(1);
            texts += item->text();
        }
        selectedKeys_ = keys;
        selectedDescriptions_ = texts;
    }
    if (checkBoxMode_ && selectedKeys_.isEmpty()) {
        selectedKeys_ = QStringLiteral("*");
        selectedDescriptions_ = QStringLiteral("All");
    }
}

void ctlCombo::commit()
{
    // A message box that the choice raises takes the focus, whose leaving would commit the
    // same choice again inside the first.
    if (committing_)
        return;
    const QScopedValueRollback<bool> committing(committing_, true);
    CollectSelection();
    // The signal takes references: handlers get copies and may change them without touching
    // selectedKeys_.
    QString keys = selectedKeys_;
    QString descriptions = selectedDescriptions_;
    emit KeysSelect(keys, descriptions);
}

void ctlCombo::commitAndClose()
{
    escapePressed_ = false;
    commit();
    emit OutFocus();
}

void ctlCombo::onItemClicked()
{
    // Only plain single selection commits on a click; the other modes wait for Enter, Tab or focus
    // loss.
    if (multiSelectMode_ || checkBoxMode_)
        return;
    commit();
    emit OutFocus();
}

void ctlCombo::setTick(QListWidgetItem* item, bool ticked)
{
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void ctlCombo::onTickChanged(QListWidgetItem* item)
{
    // Qt reports the control's own tick changes too; only the user's are handled.
    if (ownChange_ || !checkBoxMode_)
        return;
    ownChange_ = true;
    // Touching the All entry, ticked or not, unticks every other entry; ticking another entry
    // unticks All, and unticking one changes nothing else.
    if (itemKey(item) == AllKey) {
        for (int row = 0; row < lv_->count(); ++row) {
            if (lv_->item(row) != item)
                setTick(lv_->item(row), false);
        }
    } else if (item->checkState() == Qt::Checked) {
        if (QListWidgetItem* all = items_.value(AllKey))
            setTick(all, false);
    }
    // The row whose tick changed becomes current, with ownChange_ still set so the changes above
    // report nothing back here.
    lv_->setCurrentItem(item);
    ownChange_ = false;
}

void ctlCombo::onDoubleClick()
{
    QListWidgetItem* item = lv_->currentItem();
    if (!checkBoxMode_ || !item)
        return;
    // Qt would toggle again on the release that ends a double click on the check box:
    // the double click changes the tick once, here.
    swallowReleaseAfterDoubleClick_ = true;
    setTick(item, item->checkState() != Qt::Checked);
}

// Always returns false, so the list still gets the release. Auto-repeats are ignored; Esc marks
// the closing as cancelled for the LostFocus handler, and any other key release clears that mark.
bool ctlCombo::handleKeyRelease(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitAndClose();
        return false;
    case Qt::Key_Escape:
        escapePressed_ = true;
        emit OutFocus();
        return false;
    default:
        escapePressed_ = false;
        return false;
    }
}

void ctlCombo::paintGrip()
{
    // The platform's size grip over the list's corner, not a filled square.
    QPainter painter(picresize_);
    QStyleOptionSizeGrip option;
    option.initFrom(picresize_);
    option.corner = Qt::BottomRightCorner;
    picresize_->style()->drawControl(QStyle::CE_SizeGrip, &option, &painter, picresize_);
}

// The grip's position, in twips, minus half the grip is added to the size, so the grip's centre
// follows the pointer: at 200 twips on a 3990 wide control, 3990 + 200 - 120 = 4070. Only the left
// button alone drags, and a size under 240 either way changes neither.
void ctlCombo::dragGrip(const QMouseEvent& event)
{
    const QPointF position = event.position() * TwipsPerPixel;
    if (event.buttons() != Qt::LeftButton || position == dragStart_)
        return;
    const double newWidth = Width() + position.x() - halfOf(GripSize);
    const double newHeight = Height() + position.y() - halfOf(GripSize);
    if (newHeight >= GripSize && newWidth >= GripSize) {
        setWidth(newWidth);
        setHeight(newHeight);
    }
}

bool ctlCombo::eventFilter(QObject* watched, QEvent* event)
{
    // Swallows the one release that ends a double click in tick mode, then lets viewport events
    // through.
    if (watched == lv_->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease && swallowReleaseAfterDoubleClick_) {
            swallowReleaseAfterDoubleClick_ = false;
            return true;
        }
        return false;
    }
    if (watched != lv_ && watched != picresize_)
        return ControlBase::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Qt moves the focus on the Tab press, so Tab acts there, as Enter does on its release.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps Tab and Backtab from the list itself.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            commitAndClose();
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease:
        return handleKeyRelease(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        if (watched == picresize_)
            dragStart_ = static_cast<QMouseEvent*>(event)->position() * TwipsPerPixel;
        return false;
    case QEvent::MouseMove:
        if (watched == picresize_)
            dragGrip(*static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::Paint:
        if (watched != picresize_)
            return false;
        paintGrip();
        return true;
    default:
        return false;
    }
}

void ctlCombo::resizeEvent(QResizeEvent* event)
{
    ControlBase::resizeEvent(event);
    // The grip is a 240-twip square in the corner, over the list that fills the whole control;
    // raise keeps it on top.
    placeWidget(picresize_, {ScaleWidth() - GripSize, ScaleHeight() - GripSize, GripSize, GripSize});
    placeWidget(lv_, {0, 0, ScaleWidth(), ScaleHeight()});
    picresize_->raise();
}
