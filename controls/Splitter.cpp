/*
 * Lays out two named child controls on either side of a bar widget the user drags, all in whole
 * twips measured inside an optional one-pixel border. Each property setter stores its value and
 * then runs a layout step. resizeSteps rebuilds the bar's geometry from scratch, and maintainStep
 * re-applies the kept position or ratio; both end in MoveSplitterBar and ApplyRatio, which clamp
 * the bar and call ResizeChildren to place the panes. The busy flags stop the setters and steps
 * from re-entering each other. layoutEnabled_ holds pane placement back during construction,
 * design reading and non-live drags, and the bar's mouse and key events arrive through the event
 * filter.
 */
#include "controls/Splitter.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

// Whole twips, a half to the even neighbour, held within int.
int wholeTwips(double value)
{
    // Infinite or NaN values become 0; the clamp keeps the input to toInt32 inside int's range.
    return toInt32(std::isfinite(value) ? std::clamp(value, -2.0e9, 2.0e9) : 0.0);
}

QVariant storedColor(quint32 color)
{
    // The colour goes in as the signed reading of its 32 bits, so 0x8000000F is stored as a
    // negative number; writeDesign compares against defaults converted the same way.
    return QVariant::fromValue(static_cast<qint32>(color));
}

} // namespace

Splitter::Splitter(const QString& name, QWidget* parent) : ControlBase(name, parent), picSplitter_(new QWidget(this))
{
    picSplitter_->setObjectName(QStringLiteral("picSplitter"));
    markAsPart(picSplitter_);
    // Click focus lets the bar take the focus when pressed, so an Escape press and the loss of
    // focus reach the event filter during a drag.
    picSplitter_->setFocusPolicy(Qt::ClickFocus);
    picSplitter_->setAutoFillBackground(true);
    // The filter sees the bar's own mouse, key, focus, hide and enable events.
    picSplitter_->installEventFilter(this);
    setAutoFillBackground(true);
    // layoutEnabled_ is still false here, so none of the default writes places the panes; the
    // single layout comes after it is set.
    writeDefaults();
    layoutEnabled_ = true;
    ResizeChildren();
}

// These are the same values writeDesign leaves out and readDesign falls back to.
void Splitter::writeDefaults()
{
    setBorderStyle(0);
    setSplitterDragColor(0x808080);
    setSplitterBackColor(0x8000000F);
    setOrientation(0);
    setSplitterSize(75);
    setMaintain(1);
    // For a length of 3000 and a bar of 75 this gives 1500 - 37 = 1463, whose bar centre sits at
    // the ratio 0.5 again.
    setSplitterPos(PosFromRatio(length(), 0.5f));
    // Writing the ratio afterwards recomputes the position from it and moves the bar through
    // ApplyRatio.
    setRatioFromTop(0.5f);
    setChild1(QString());
    setChild2(QString());
    setMaxSize(0);
    setMaxSizeAppliesTo(0);
    setMinSize1(255);
    setMinSize2(255);
    setMinSizeAux(255);
    setAllowResize(true);
    setLiveUpdate(true);
}

void Splitter::childEvent(QChildEvent* event)
{
    // Lets controls_ follow children as they are added and removed, which ResizeChildren relies on
    // to find Child1 and Child2 by name.
    controls_.track(*event);
    ControlBase::childEvent(event);
}

void Splitter::changed(const QString& entry)
{
    // Every setter reports the name of its design entry through this signal.
    emit designChanged(entry);
}

double Splitter::borderTwips() const
{
    // One pixel's worth of twips on each side for the single-line border, none otherwise.
    return borderStyle_ == 1 ? TwipsPerPixel : 0.0;
}

int Splitter::length() const
{
    // Orientation 1 splits along the height; 0 and any other value split along the width.
    const double scale = orientation_ == 1 ? ScaleHeight() : ScaleWidth();
    return wholeTwips(scale - 2 * borderTwips());
}

float Splitter::RatioFromPos(int t, int position) const
{
    // A length below 1 twip gives 0 instead of dividing by zero or a negative.
    if (t < 1)
        return 0.0f;
    // The ratio is taken at the bar's centre; splitterSize_ / 2 is integer division, 37 for the
    // default 75.
    return static_cast<float>(static_cast<double>(position + splitterSize_ / 2) / t);
}

int Splitter::PosFromRatio(int t, float ratio) const
{
    // The inverse of RatioFromPos: the bar is placed so its centre lands at t × ratio, then
    // rounded to whole twips.
    return wholeTwips(static_cast<double>(t) * ratio - splitterSize_ / 2);
}

// When t cannot hold both minimums and the bar, pane 1 just gets its minimum. Otherwise, with t
// 3000, bar 75, both minimums 255 and no maximum, a request of 2900 is first cut to 2925 so the
// bar ends inside t, then to 3000 - 255 - 75 = 2670 so pane 2 keeps its 255.
int Splitter::ClampSplitterPos(int t, int position) const
{
    // The minimum sizes come after the maximum, so they win over it.
    if (t <= minTotalSize_)
        return minSize1_;
    int p = std::max(position, 0);
    if (splitterSize_ + p > t)
        p = t - splitterSize_;
    // A MaxSize of 0 means no maximum; MaxSizeAppliesTo 0 caps pane 1, whose size is the position
    // itself, 1 caps pane 2, whose size is t - p - splitterSize_, and other values cap nothing.
    if (maxSize_ > 0) {
        if (maxSizeAppliesTo_ == 0 && p > maxSize_)
            p = maxSize_;
        else if (maxSizeAppliesTo_ == 1 && p < t - maxSize_ - splitterSize_)
            p = t - maxSize_ - splitterSize_;
    }
    if (p <= minSize1_)
        return minSize1_;
    if (splitterSize_ + p > t - minSize2_)
        return t - minSize2_ - splitterSize_;
    return p;
}

int Splitter::CurrSplitterPos() const
{
    // The position is read back from the bar's geometry, not from splitterPos_, so it shows the
    // clamped place; an orientation other than 0 or 1 gives 0.
    if (orientation_ == 0)
        return wholeTwips(barGeometry_.left);
    if (orientation_ == 1)
        return wholeTwips(barGeometry_.top);
    return 0;
}

void Splitter::placeBar()
{
    // barGeometry_ is kept relative to the area inside the border, so the border is added only
    // when placing.
    const double border = borderTwips();
    placeWidget(picSplitter_, {barGeometry_.left + border, barGeometry_.top + border, barGeometry_.width,
                               barGeometry_.height});
}

void Splitter::paintBar(quint32 barColor)
{
    QPalette palette = picSplitter_->palette();
    // The bar fills its background from the Window role, as set up in the constructor.
    palette.setColor(QPalette::Window, color(barColor));
    picSplitter_->setPalette(palette);
}

void Splitter::setBorderStyle(qint32 style)
{
    borderStyle_ = style;
    // The repaint draws or removes the border, and the layout is rebuilt because the border
    // changes the inner length and cross size.
    update();
    resizeSteps();
    changed(QStringLiteral("BorderStyle"));
}

void Splitter::setSplitterBackColor(quint32 backColor)
{
    backColor_ = backColor;
    // The same colour fills the bar and the control's own background.
    paintBar(backColor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color(backColor));
    setPalette(palette);
    changed(QStringLiteral("SplitterBackColor"));
}

void Splitter::setSplitterDragColor(quint32 dragColor)
{
    dragColor_ = dragColor;
    // Shown on the bar only during a drag without live update.
    changed(QStringLiteral("SplitterDragColor"));
}

void Splitter::setOrientation(qint32 orientation)
{
    // Read before the switch, since CurrSplitterPos reads left or top according to the
    // orientation.
    const int remembered = CurrSplitterPos();
    orientation_ = orientation;
    picSplitter_->setCursor(orientation == 1 ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    // When the position is kept, the bar takes the same distance along the new axis; resizeSteps
    // then rebuilds its geometry for that axis.
    if (maintain_ == 0)
        MoveSplitterBar(remembered);
    resizeSteps();
    changed(QStringLiteral("Orientation"));
}

void Splitter::setSplitterSize(int size)
{
    // Negative sizes become 0; minTotalSize_ is kept as MinSize1 + bar + MinSize2 by this setter
    // and both minimum setters.
    splitterSize_ = std::max(size, 0);
    minTotalSize_ = minSize1_ + splitterSize_ + minSize2_;
    resizeSteps();
    changed(QStringLiteral("SplitterSize"));
}

void Splitter::setMaintain(qint32 maintain)
{
    // 0 keeps the position, 1 keeps the ratio, and any other value pins the bar at the clamped
    // position 0 in resizeSteps.
    maintain_ = maintain;
    maintainStep();
    changed(QStringLiteral("Maintain"));
}

void Splitter::setSplitterPos(int position)
{
    // setSplitterPos and setRatioFromTop call each other; the flag turns a nested call into a
    // no-op.
    if (busyFlags_ & InSplitterPos)
        return;
    busyFlags_ |= InSplitterPos;
    // splitterPos_ keeps the requested value, only raised to 0; clamping applies to the bar, not
    // to this stored property.
    splitterPos_ = std::max(position, 0);
    // Started from the ratio setter, this only stores the position; otherwise the ratio is derived
    // and stored (its nested call only stores), and the bar moves: 1463 in a length of 3000 stores
    // the ratio 0.5.
    if (!(busyFlags_ & InRatioFromTop)) {
        setRatioFromTop(RatioFromPos(length(), splitterPos_));
        MoveSplitterBar(splitterPos_);
    }
    changed(QStringLiteral("SplitterPos"));
    busyFlags_ &= ~InSplitterPos;
}

void Splitter::setRatioFromTop(float ratio)
{
    if (busyFlags_ & InRatioFromTop)
        return;
    busyFlags_ |= InRatioFromTop;
    // Ratios outside 0..1 are held at the ends.
    ratio_ = std::clamp(ratio, 0.0f, 1.0f);
    // Called from setSplitterPos it only stores; otherwise the position is derived and stored, and
    // ApplyRatio moves the bar to it.
    if (!(busyFlags_ & InSplitterPos)) {
        setSplitterPos(PosFromRatio(length(), ratio_));
        ApplyRatio(ratio_);
    }
    changed(QStringLiteral("RatioFromTop"));
    busyFlags_ &= ~InRatioFromTop;
}

void Splitter::setChild1(const QString& name)
{
    child1_ = name;
    // When the lookup gives nullptr for the name, ResizeChildren skips that pane.
    ResizeChildren();
    changed(QStringLiteral("Child1"));
}

void Splitter::setChild2(const QString& name)
{
    child2_ = name;
    ResizeChildren();
    changed(QStringLiteral("Child2"));
}

void Splitter::setMaxSize(int size)
{
    // A negative size becomes 0, meaning no maximum. A maximum is raised to at least the minimum
    // of the pane it caps, so with MinSize1 255 a MaxSize of 100 on pane 1 becomes 255.
    int value = std::max(size, 0);
    if (value > 0 && maxSizeAppliesTo_ == 0)
        value = std::max(value, minSize1_);
    else if (value > 0 && maxSizeAppliesTo_ == 1)
        value = std::max(value, minSize2_);
    maxSize_ = value;
    maintainStep();
    changed(QStringLiteral("MaxSize"));
}

void Splitter::setMaxSizeAppliesTo(qint32 pane)
{
    // Changing the pane does not re-check the stored maximum against that pane's minimum.
    maxSizeAppliesTo_ = pane;
    maintainStep();
    changed(QStringLiteral("MaxSizeAppliesTo"));
}

void Splitter::setMinSize1(int size)
{
    int value = std::max(size, 0);
    // A minimum is lowered to a maximum on the same pane, so at the time it is set it does not
    // exceed that maximum.
    if (maxSizeAppliesTo_ == 0 && maxSize_ > 0)
        value = std::min(value, maxSize_);
    minSize1_ = value;
    minTotalSize_ = minSize1_ + splitterSize_ + minSize2_;
    maintainStep();
    changed(QStringLiteral("MinSize1"));
}

void Splitter::setMinSize2(int size)
{
    int value = std::max(size, 0);
    if (maxSizeAppliesTo_ == 1 && maxSize_ > 0)
        value = std::min(value, maxSize_);
    minSize2_ = value;
    minTotalSize_ = minSize1_ + splitterSize_ + minSize2_;
    maintainStep();
    changed(QStringLiteral("MinSize2"));
}

void Splitter::setMinSizeAux(int size)
{
    // The minimum across the split: a smaller cross extent is raised to it in resizeSteps.
    minSizeAux_ = std::max(size, 0);
    resizeSteps();
    changed(QStringLiteral("MinSizeAux"));
}

void Splitter::setAllowResize(bool allow)
{
    allowResize_ = allow;
    // A disabled bar gets no mouse presses from Qt, and its EnabledChange cancels any drag under
    // way.
    picSplitter_->setEnabled(allow);
    changed(QStringLiteral("AllowResize"));
}

void Splitter::setClipCursor(bool clip)
{
    clipCursor_ = clip;
    changed(QStringLiteral("ClipCursor"));
}

void Splitter::setLiveUpdate(bool live)
{
    // Read at each drag step: without live update only the bar moves until the button is released.
    liveUpdate_ = live;
    changed(QStringLiteral("LiveUpdate"));
}

void Splitter::resizeEvent(QResizeEvent* event)
{
    ControlBase::resizeEvent(event);
    // Each size change rebuilds the bar and panes from the maintained position or ratio.
    resizeSteps();
}

void Splitter::paintEvent(QPaintEvent*)
{
    if (borderStyle_ != 1)
        return;
    // The single-line window border; the scale inside it is what the panes share.
    QPainter painter(this);
    // A zero-width pen is a cosmetic one-pixel line; the rectangle is shrunk by one pixel so its
    // right and bottom edges fall inside the widget.
    painter.setPen(QPen(palette().color(QPalette::Shadow), 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Splitter::resizeSteps()
{
    // The cross extent is the height for a vertical bar and the width for a horizontal one, less
    // the border on both sides; an extent of 200 with MinSizeAux 255 becomes 255, so the bar and
    // panes can reach past the control.
    const double cross = orientation_ == 1 ? ScaleWidth() : ScaleHeight();
    if (orientation_ == 0 || orientation_ == 1) {
        const int extent = wholeTwips(cross - 2 * borderTwips());
        crossSize_ = std::max(extent <= minSizeAux_ ? minSizeAux_ : extent, 0);
    } else {
        // Other orientations place nothing: the bar and panes keep their last geometry.
        crossSize_ = 0;
        return;
    }
    const int t = length();
    // The starting position comes from the Maintain mode: the stored position, the position
    // derived from the stored ratio, or 0.
    int p = maintain_ == 0 ? splitterPos_ : maintain_ == 1 ? PosFromRatio(t, ratio_) : 0;
    p = ClampSplitterPos(t, p);
    // The whole geometry is rebuilt, so the bar's cross size and thickness follow the latest
    // values.
    if (orientation_ == 0)
        barGeometry_ = {static_cast<double>(p), 0, static_cast<double>(splitterSize_), static_cast<double>(crossSize_)};
    else
        barGeometry_ = {0, static_cast<double>(p), static_cast<double>(crossSize_), static_cast<double>(splitterSize_)};
    placeBar();
    // Updates CurrRatioFromTop and places the panes for the new geometry.
    MoveSplitterBar(p);
}

void Splitter::maintainStep()
{
    // Called after a limit changes, so the kept quantity is clamped again against the new limits;
    // a Maintain other than 0 or 1 moves nothing.
    if (maintain_ == 0)
        MoveSplitterBar(splitterPos_);
    else if (maintain_ == 1)
        ApplyRatio(ratio_);
}

void Splitter::MoveSplitterBar(int position)
{
    // Nested calls through ApplyRatio return here at once.
    if (busyFlags_ & InMoveSplitterBar)
        return;
    busyFlags_ |= InMoveSplitterBar;
    const int p = std::max(position, 0);
    if (orientation_ == 0 || orientation_ == 1) {
        const int t = length();
        (orientation_ == 0 ? barGeometry_.left : barGeometry_.top) = ClampSplitterPos(t, p);
        placeBar();
        // This nested ApplyRatio sets CurrRatioFromTop from the clamped position; its own move
        // returns at once because this call's flag is set, and it skips the pane layout for the
        // same reason.
        ApplyRatio(RatioFromPos(t, CurrSplitterPos()));
    }
    // Only the outer one of MoveSplitterBar and ApplyRatio reaches ResizeChildren, so each step
    // lays the panes out once.
    if (!(busyFlags_ & InApplyRatio))
        ResizeChildren();
    busyFlags_ &= ~InMoveSplitterBar;
}

void Splitter::ApplyRatio(float ratio)
{
    if (busyFlags_ & InApplyRatio)
        return;
    busyFlags_ |= InApplyRatio;
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    const int t = length();
    MoveSplitterBar(ClampSplitterPos(t, PosFromRatio(t, r)));
    // Read back from where the bar ended, so it can differ from the request: 0.95 in a length of
    // 3000 asks for 2850 - 37 = 2813, is clamped to 2670, and gives (2670 + 37) / 3000 ≈ 0.902.
    currRatio_ = RatioFromPos(t, CurrSplitterPos());
    if (!(busyFlags_ & InMoveSplitterBar))
        ResizeChildren();
    busyFlags_ &= ~InApplyRatio;
}

void Splitter::placeChild(QWidget* child, double left, double top, double width, double height)
{
    const double border = borderTwips();
    // A ControlBase is moved through its own Move in twips; any other widget is converted to
    // pixels by placeWidget.
    if (auto* control = qobject_cast<ControlBase*>(child))
        control->Move(left + border, top + border, width, height);
    else
        placeWidget(child, {left + border, top + border, width, height});
}

void Splitter::ResizeChildren()
{
    // False during construction, readDesign and a drag without live update.
    if (!layoutEnabled_)
        return;
    // Repaints are held back while both panes move, then allowed again once they are in place.
    setUpdatesEnabled(false);
    QWidget* first = controls_.find(child1_);
    QWidget* second = controls_.find(child2_);
    // A list view is drawn 15 twips larger on every side, so that its own border disappears.
    const auto bleed = [](QWidget* child) { return qobject_cast<QTreeWidget*>(child) ? 15.0 : 0.0; };
    const double p = CurrSplitterPos();
    const double s = splitterSize_;
    const double c = crossSize_;
    if (orientation_ == 0 || orientation_ == 1) {
        // Orientation 0 is a vertical bar with the panes side by side; 1 is a horizontal bar with
        // the panes one above the other.
        const bool vertical = orientation_ == 0;
        if (first) {
            const double b = bleed(first);
            if (vertical)
                placeChild(first, -b, -b, wholeTwips(p + 2 * b), wholeTwips(c + 2 * b));
            else
                placeChild(first, -b, -b, wholeTwips(c + 2 * b), wholeTwips(p + 2 * b));
        }
        if (second) {
            const double b = bleed(second);
            const double total = (vertical ? ScaleWidth() : ScaleHeight()) - 2 * borderTwips();
            const double rest = total - (p + s);
            // Pane 2 starts after the bar and takes the rest, but at least MinSize2: with a length
            // of 3000, position 1463 and bar 75 it starts at 1538 and is 1462 long, or as a list
            // view starts at 1523 and is 1492 long.
            const double along = wholeTwips((rest >= minSize2_ ? rest : minSize2_) + 2 * b);
            if (vertical)
                placeChild(second, p + s - b, -b, along, wholeTwips(c + 2 * b));
            else
                placeChild(second, -b, p + s - b, wholeTwips(c + 2 * b), along);
        }
    }
    // Emitted whenever the layoutEnabled_ check passes, also when no pane was placed.
    emit Resize();
    setUpdatesEnabled(true);
}

void Splitter::startDrag(const QMouseEvent& event)
{
    // Remembered so that cancelDrag can put the bar back.
    dragStartPos_ = CurrSplitterPos();
    // The event position is in the bar's own pixels, so this is where inside the bar it was
    // grabbed.
    const double inside = (orientation_ == 1 ? event.position().y() : event.position().x()) * TwipsPerPixel;
    dragGrabOffset_ = wholeTwips(inside);
    // Raised so the bar stays above panes that overlap it, such as a list view drawn larger than
    // its pane.
    picSplitter_->raise();
    if (!liveUpdate_)
        paintBar(dragColor_);
    dragging_ = true;
}

void Splitter::dragTo(const QMouseEvent& event)
{
    const double inside = (orientation_ == 1 ? event.position().y() : event.position().x()) * TwipsPerPixel;
    // The bar moves with the pointer, so the shift is how far the pointer now is from the grab
    // point: grabbed 30 twips in and now 90 twips in moves the bar by 60.
    const int position = ClampSplitterPos(length(), wholeTwips(CurrSplitterPos() + inside - dragGrabOffset_));
    // No change leaves the layout untouched.
    if (position == CurrSplitterPos())
        return;
    if (liveUpdate_) {
        MoveSplitterBar(position);
    } else {
        // Without live update the panes stay where they are and only the bar moves.
        layoutEnabled_ = false;
        MoveSplitterBar(position);
        layoutEnabled_ = true;
    }
}

void Splitter::endDrag()
{
    // The panes catch up with the bar and the bar gets its normal colour back.
    if (!liveUpdate_) {
        paintBar(backColor_);
        ResizeChildren();
    }
    // Stores the final place as SplitterPos, which also sets RatioFromTop and reports both
    // entries.
    setSplitterPos(CurrSplitterPos());
    dragging_ = false;
}

void Splitter::cancelDrag()
{
    // A cancelled drag ends completely: the bar (and with live update the panes) go back.
    if (!dragging_)
        return;
    dragging_ = false;
    if (!liveUpdate_)
        paintBar(backColor_);
    MoveSplitterBar(dragStartPos_);
}

bool Splitter::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other object go to the base class filter.
    if (watched != picSplitter_)
        return ControlBase::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            startDrag(*static_cast<QMouseEvent*>(event));
        // Returning false lets the bar still receive every mouse event.
        return false;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A move counts only while the left button is the only one held.
        if (dragging_ && mouse->buttons() == Qt::LeftButton)
            dragTo(*mouse);
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            endDrag();
        return false;
    case QEvent::KeyPress:
        // Escape during a drag is consumed; at any other time it passes on.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && dragging_) {
            cancelDrag();
            return true;
        }
        return false;
    // Losing focus, being hidden or an enabled change ends a drag as Escape does.
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        cancelDrag();
        return false;
    default:
        return false;
    }
}

void Splitter::writeDesign(DesignStore& store) const
{
    // Only values that differ from the defaults readDesign falls back to are written;
    // CurrSplitterPos and CurrRatioFromTop are not stored.
    const auto write = [&store](const char* name, const QVariant& value, const QVariant& byDefault) {
        if (value != byDefault)
            store.write(QLatin1String(name), value);
    };
    write("BorderStyle", borderStyle_, 0);
    write("SplitterDragColor", storedColor(dragColor_), storedColor(0x808080));
    write("SplitterBackColor", storedColor(backColor_), storedColor(0x8000000F));
    write("Orientation", orientation_, 0);
    write("SplitterSize", splitterSize_, 75);
    write("Maintain", maintain_, 1);
    write("SplitterPos", splitterPos_, 0);
    write("RatioFromTop", ratio_, 0.5f);
    write("Child1", child1_, QString());
    write("Child2", child2_, QString());
    write("MaxSize", maxSize_, 0);
    write("MaxSizeAppliesTo", maxSizeAppliesTo_, 0);
    write("MinSize1", minSize1_, 255);
    write("MinSize2", minSize2_, 255);
    write("MinSizeAux", minSizeAux_, 255);
    write("AllowResize", allowResize_, true);
    write("LiveUpdate", liveUpdate_, true);
    write("ClipCursor", clipCursor_, false);
}

void Splitter::readDesign(const DesignStore& store)
{
    // Assigned through the property writes in store order, so the ratio, read after the
    // position, decides where the bar goes.
    layoutEnabled_ = false;
    // Each setter here may still move the bar, but none places the panes until the single
    // ResizeChildren at the end.
    setBorderStyle(store.readInt32(QStringLiteral("BorderStyle"), 0));
    setSplitterDragColor(store.readColor(QStringLiteral("SplitterDragColor"), 0x808080));
    setSplitterBackColor(store.readColor(QStringLiteral("SplitterBackColor"), 0x8000000F));
    setOrientation(store.readInt32(QStringLiteral("Orientation"), 0));
    setSplitterSize(store.readInt32(QStringLiteral("SplitterSize"), 75));
    setMaintain(store.readInt32(QStringLiteral("Maintain"), 1));
    setSplitterPos(store.readInt32(QStringLiteral("SplitterPos"), 0));
    setRatioFromTop(store.readFloat(QStringLiteral("RatioFromTop"), 0.5f));
    setChild1(store.readString(QStringLiteral("Child1"), QString()));
    setChild2(store.readString(QStringLiteral("Child2"), QString()));
    // The limits come after the position and ratio, and each limit setter clamps the kept quantity
    // again through maintainStep.
    setMaxSize(store.readInt32(QStringLiteral("MaxSize"), 0));
    setMaxSizeAppliesTo(store.readInt32(QStringLiteral("MaxSizeAppliesTo"), 0));
    setMinSize1(store.readInt32(QStringLiteral("MinSize1"), 255));
    setMinSize2(store.readInt32(QStringLiteral("MinSize2"), 255));
    setMinSizeAux(store.readInt32(QStringLiteral("MinSizeAux"), 255));
    setAllowResize(store.readBool(QStringLiteral("AllowResize"), true));
    setLiveUpdate(store.readBool(QStringLiteral("LiveUpdate"), true));
    setClipCursor(store.readBool(QStringLiteral("ClipCursor"), false));
    layoutEnabled_ = true;
    ResizeChildren();
}
