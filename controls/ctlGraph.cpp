/*
 * Sets up the envelope graph and keeps its state: the curve collection and the two framing corners
 * taken from it, the operating point, the scale, and the colour, grid and axis settings that the
 * design stores. Setters store a value, report the entry with designChanged, then redraw, the axis
 * and scale ones through DrawAxes and the grid gap and colour through the full DrawLimit. A hidden
 * pointer label and a 120 ms timer calling checkPointerStillOver serve the pointer display; a
 * press is turned into scale coordinates and emitted as MouseDown.
 */
#include "controls/ctlGraph.h"

#include "controls/KeyCodes.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

QFont designFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

QVariant storedColor(quint32 color)
{
    return QVariant::fromValue(static_cast<qint32>(color));
}

// A limit's corner coordinate lowered by the last digit of its text: 37 -> 30, -23 -> -26,
// 12.5 -> 7.5. For vertices on a grid of 5 this is the next multiple of 10 at or below; an
// envelope shown in °F has its vertices converted, and the conversion's error must not
// decide the digit.
double lowerByLastDigit(double value)
{
    const QString text = convertedNumberText(value);
    // Empty text counts as ending in 0, and a last character that is not a digit leaves the value
    // as it is.
    const QChar last = text.isEmpty() ? QChar('0') : text.back();
    return last.isDigit() ? value - last.digitValue() : value;
}

} // namespace

ctlGraph::ctlGraph(const QString& name, QWidget* parent)
    : ControlBase(name, parent), lblXY_(new QLabel(this)), timer_(new QTimer(this)),
      widgetUnderCursor_([] { return QApplication::widgetAt(QCursor::pos()); })
{
    QWidget::setFont(designFont());
    // The scale starts at origin 0,0 with the control's own Width and Height as extents.
    scale_ = GraphScale{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    setMouseTracking(true);

    lblXY_->setObjectName(QStringLiteral("lblXY"));
    lblXY_->setAutoFillBackground(true);
    // The label lets mouse events through, so hovering over it still reaches the graph beneath.
    lblXY_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblXY_->hide();
    markAsPart(lblXY_);

    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setInterval(120);
    connect(timer_, &QTimer::timeout, this, &ctlGraph::checkPointerStillOver);
}

clsLimits& ctlGraph::limits()
{
    // Made on first use, so Count and any caller get an empty collection rather than none.
    if (!limits_)
        limits_ = std::make_shared<clsLimits>();
    return *limits_;
}

void ctlGraph::setLimits(std::shared_ptr<clsLimits> value)
{
    limits_ = std::move(value);
    // The corners go first, so a collection with no framing curve, or no collection at all, leaves
    // the graph unframed.
    leftCorner_.reset();
    rightCorner_.reset();
    const clsLimit* framing = nullptr;
    if (limits_) {
        // The curve of type -1 frames the graph, or failing that the one of type 0.
        framing = limits_->GetLimitType(-1);
        if (!framing)
            framing = limits_->GetLimitType(0);
    }
    if (!framing)
        return;
    clsPoint left;
    clsPoint right;
    if (const clsPoint* first = framing->Points().Item(1)) {
        left = *first;
        right = *first;
    }
    // left collects the smallest x and largest Y, right the largest x and smallest Y: points
    // (-10,55), (15,65), (20,40) give (-10,65) and (20,40), lowered to (-10,60) and (20,40).
    for (const clsPoint* point : framing->Points()) {
        if (point->x() < left.x())
            left.setX(point->x());
        if (point->Y() > left.Y())
            left.setY(point->Y());
        if (point->x() > right.x())
            right.setX(point->x());
        if (point->Y() < right.Y())
            right.setY(point->Y());
    }
    leftCorner_ = clsPoint(lowerByLastDigit(left.x()), lowerByLastDigit(left.Y()));
    rightCorner_ = clsPoint(lowerByLastDigit(right.x()), lowerByLastDigit(right.Y()));
}

int ctlGraph::Count()
{
    return limits().Count();
}

void ctlGraph::changed(const QString& entry)
{
    emit designChanged(entry);
}

void ctlGraph::setBackColor(quint32 color)
{
    backColor_ = color;
    changed(QStringLiteral("BackColor"));
}

qint32 ctlGraph::ScaleHeight() const
{
    return toInt32(scale_.height);
}

qint32 ctlGraph::ScaleWidth() const
{
    return toInt32(scale_.width);
}

qint32 ctlGraph::ScaleLeft() const
{
    return toInt32(scale_.left);
}

qint32 ctlGraph::ScaleTop() const
{
    return toInt32(scale_.top);
}

void ctlGraph::setScale(float GraphScale::*member, qint32 value, const QString& entry)
{
    // The member pointer picks which extent or origin changes; the whole number is stored as float
    // and the axes redrawn.
    scale_.*member = static_cast<float>(value);
    changed(entry);
    DrawAxes();
}

void ctlGraph::setScaleHeight(qint32 value)
{
    setScale(&GraphScale::height, value, QStringLiteral("ScaleHeight"));
}

void ctlGraph::setScaleWidth(qint32 value)
{
    setScale(&GraphScale::width, value, QStringLiteral("ScaleWidth"));
}

void ctlGraph::setScaleLeft(qint32 value)
{
    setScale(&GraphScale::left, value, QStringLiteral("ScaleLeft"));
}

void ctlGraph::setScaleTop(qint32 value)
{
    setScale(&GraphScale::top, value, QStringLiteral("ScaleTop"));
}

void ctlGraph::setAxisVisible(bool visible)
{
    axisVisible_ = visible;
    changed(QStringLiteral("AxisVisible"));
    DrawAxes();
}

void ctlGraph::setAxisColor(quint32 color)
{
    axisColor_ = color;
    changed(QStringLiteral("AxisColor"));
    DrawAxes();
}

void ctlGraph::setGridVisible(bool visible)
{
    // setGridGap turns the grid off for a gap below 3, so with a gap of exactly 2 the grid shows
    // only if it is switched on after the gap is set.
    gridVisible_ = visible && gridGap_ >= 2;
    changed(QStringLiteral("GridVisible"));
    DrawAxes();
}

void ctlGraph::setGridGap(qint32 gap)
{
    gridGap_ = gap;
    if (gap < 3)
        gridVisible_ = false;
    changed(QStringLiteral("GridGap"));
    DrawLimit();
}

void ctlGraph::setGridColor(quint32 color)
{
    gridColor_ = color;
    changed(QStringLiteral("GridColor"));
    DrawLimit();
}

void ctlGraph::setPictureDevicePixelRatio(qreal ratio)
{
    pictureRatio_ = ratio;
}

void ctlGraph::ScaleGraph(double vX1, double vY1, double vX2, double vY2)
{
    scale_ = GraphScale::fromCorners(vX1, vY1, vX2, vY2);
    DrawAxes();
}

void ctlGraph::setPoint(const clsPoint& point)
{
    point_ = clsPoint(point.x(), point.Y());
}

void ctlGraph::Clear()
{
    // Only this graph's reference to the collection goes; a caller holding the same collection
    // keeps it, and the next limits() call makes a new empty one.
    limits_.reset();
    point_.reset();
    rightCorner_.reset();
    leftCorner_.reset();
    DrawLimit();
}

void ctlGraph::resizeEvent(QResizeEvent* event)
{
    ControlBase::resizeEvent(event);
    DrawLimit();
}

void ctlGraph::mousePressEvent(QMouseEvent* event)
{
    // The press position is converted from pixels of the current size into scale units; button and
    // modifiers become the codes KeyCodes gives.
    const QPointF at = scale_.fromPixels(event->position(), size());
    emit MouseDown(KeyCodes::mouseButton(event->button()), KeyCodes::shiftMask(event->modifiers()),
                   static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void ctlGraph::writeDesign(DesignStore& store) const
{
    store.write(QStringLiteral("BackColor"), storedColor(backColor_));
    store.write(QStringLiteral("ScaleTop"), scale_.top);
    store.write(QStringLiteral("ScaleLeft"), scale_.left);
    store.write(QStringLiteral("ScaleWidth"), scale_.width);
    store.write(QStringLiteral("ScaleHeight"), scale_.height);
    store.write(QStringLiteral("AxisVisible"), axisVisible_);
    store.write(QStringLiteral("AxisColor"), storedColor(axisColor_));
    store.write(QStringLiteral("GridVisible"), gridVisible_);
    store.write(QStringLiteral("GridGap"), gridGap_);
    store.write(QStringLiteral("GridColor"), storedColor(gridColor_));
    store.write(QStringLiteral("TextY"), textY_);
    store.write(QStringLiteral("TextX"), textX_);
}

void ctlGraph::readDesign(const DesignStore& store)
{
    // Assigned as stored: the setters' rules do not apply and nothing is drawn.
    backColor_ = store.readColor(QStringLiteral("BackColor"), backColor_);
    scale_.width = store.readFloat(QStringLiteral("ScaleWidth"), scale_.width);
    scale_.height = store.readFloat(QStringLiteral("ScaleHeight"), scale_.height);
    scale_.left = store.readFloat(QStringLiteral("ScaleLeft"), scale_.left);
    scale_.top = store.readFloat(QStringLiteral("ScaleTop"), scale_.top);
    axisVisible_ = store.readBool(QStringLiteral("AxisVisible"), axisVisible_);
    axisColor_ = store.readColor(QStringLiteral("AxisColor"), axisColor_);
    gridColor_ = store.readColor(QStringLiteral("GridColor"), gridColor_);
    gridGap_ = store.readInt32(QStringLiteral("GridGap"), gridGap_);
    gridVisible_ = store.readBool(QStringLiteral("GridVisible"), gridVisible_);
    textX_ = store.readString(QStringLiteral("TextX"), textX_);
    textY_ = store.readString(QStringLiteral("TextY"), textY_);
}

void ctlGraph::setWidgetUnderCursor(std::function<QWidget*()> widgetUnderCursor)
{
    // Replaces the default, which asks QApplication for the widget at the cursor's screen
    // position.
    widgetUnderCursor_ = std::move(widgetUnderCursor);
}
