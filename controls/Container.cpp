/*
 * A control that paints its background, caption and border onto a kept surface, keeps its child
 * controls in insertion order and reports mouse presses, releases and clicks. Each property setter
 * stores its field, then emits designChanged with the entry name and redraws through Refresh.
 * Refresh clears the surface to the back colour, draws the caption, and then draws either a sunken
 * 3D panel or the four border lines through Border. The Internal* values give the area inside the
 * border, and the caption is positioned within that area. Mouse coordinates are reported in pixel
 * positions multiplied by TwipsPerPixel.
 */
#include "controls/Container.h"

#include "controls/KeyCodes.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <qdrawutil.h>

namespace {

const QFont& defaultFont()
{
    // The font is built once, on the first call, and shared by every container afterwards.
    static const QFont font = [] {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(8.25);
        return f;
    }();
    return font;
}

QVariant storedColor(quint32 color)
{
    return QVariant::fromValue(static_cast<qint32>(color));
}

} // namespace

Container::Container(const QString& name, QWidget* parent) : ControlBase(name, parent)
{
    // Calls QWidget::setFont directly so construction emits no designChanged and does not redraw.
    QWidget::setFont(defaultFont());
}

QList<QWidget*> Container::Controls() const
{
    return controls_.list();
}

void Container::childEvent(QChildEvent* event)
{
    // The list is updated before the base class sees the event, so Controls() already reflects the
    // change for anything that reacts to it.
    controls_.track(*event);
    ControlBase::childEvent(event);
}

// Every setter ends here: listeners are told which entry changed, then the whole surface is
// redrawn.
void Container::changed(const QString& entry)
{
    emit designChanged(entry);
    Refresh();
}

void Container::setBackColor(quint32 color)
{
    backColor_ = color;
    changed(QStringLiteral("BackColor"));
}

void Container::setCaptionForeColor(quint32 color)
{
    captionForeColor_ = color;
    changed(QStringLiteral("CaptionForeColor"));
}

void Container::setBorderVisible(bool visible)
{
    borderVisible_ = visible;
    changed(QStringLiteral("BorderVisible"));
}

void Container::setFont(const QFont& font)
{
    QWidget::setFont(font);
    changed(QStringLiteral("Font"));
}

void Container::setCaptionText(const QString& text)
{
    captionText_ = text;
    changed(QStringLiteral("CaptionText"));
}

void Container::setCaptionVisible(bool visible)
{
    captionVisible_ = visible;
    changed(QStringLiteral("CaptionVisible"));
}

void Container::setCaptionAlignment(qint32 alignment)
{
    captionAlignment_ = alignment;
    changed(QStringLiteral("CaptionAlignment"));
}

void Container::setBorder3D(bool border3D)
{
    border3D_ = border3D;
    changed(QStringLiteral("Border3D"));
}

void Container::setBorderLeftColor(quint32 color)
{
    borderLeftColor_ = color;
    changed(QStringLiteral("BorderLeftColor"));
}

void Container::setBorderTopColor(quint32 color)
{
    borderTopColor_ = color;
    changed(QStringLiteral("BorderTopColor"));
}

void Container::setBorderRightColor(quint32 color)
{
    borderRightColor_ = color;
    changed(QStringLiteral("BorderRightColor"));
}

void Container::setBorderBottomColor(quint32 color)
{
    borderBottomColor_ = color;
    changed(QStringLiteral("BorderBottomColor"));
}

// Setting this overwrites all four side colours. Reading a design does not do this.
void Container::setBordersColor(quint32 color)
{
    bordersColor_ = color;
    borderLeftColor_ = color;
    borderTopColor_ = color;
    borderRightColor_ = color;
    borderBottomColor_ = color;
    changed(QStringLiteral("BordersColor"));
}

void Container::setBorderRightGap(qint32 gap)
{
    borderRightGap_ = gap;
    changed(QStringLiteral("BorderRightGap"));
}

void Container::setBorderBottomGap(qint32 gap)
{
    borderBottomGap_ = gap;
    changed(QStringLiteral("BorderBottomGap"));
}

double Container::InternalLeft() const
{
    return borderVisible_ ? 15 : 0;
}

double Container::InternalTop() const
{
    return borderVisible_ ? 15 : 0;
}

double Container::InternalWidth() const
{
    // For example, a ScaleWidth of 3000 with a right gap of 100 gives 3000 - 100 - 15 = 2885.
    return borderVisible_ ? ScaleWidth() - borderRightGap_ - 15 : ScaleWidth();
}

double Container::InternalHeight() const
{
    return borderVisible_ ? ScaleHeight() - borderBottomGap_ - 15 : ScaleHeight();
}

QPointF Container::captionPosition(double textWidth, double textHeight) const
{
    const double l = InternalLeft();
    const double iw = InternalWidth();
    const double ih = InternalHeight();
    // Centring works within 0..IW and 0..IH, not within the client rectangle.
    const double centreX = halfOf(iw) - halfOf(textWidth);
    const double middleY = halfOf(ih) - halfOf(textHeight);
    // Values 0-2 put the caption at the left, 3-5 centre it and 6-8 put it at the right. Within
    // each group of three, the steps are top, middle and bottom. Any other value puts it at the
    // origin.
    switch (captionAlignment_) {
    case 0: return {l, l};
    case 1: return {l, middleY};
    case 2: return {l, ih - textHeight};
    case 3: return {centreX, l};
    case 4: return {centreX, middleY};
    case 5: return {centreX, ih - textHeight};
    case 6: return {iw - textWidth, l};
    case 7: return {iw - textWidth, middleY};
    case 8: return {iw - textWidth, ih - textHeight};
    default: return {0, 0};
    }
}

void Container::setEnabledFlag(bool enabled)
{
    const bool changed = enabled != Enabled();
    ControlBase::setEnabledFlag(enabled);
    // Only the caption's colour depends on the enabled state, so the control is redrawn only when
    // the flag really changes while the caption is shown.
    if (changed && captionVisible_)
        Refresh();
}

void Container::Refresh()
{
    clearSurface(backColor_);
    auto painter = surface().painter();
    if (!painter)
        return;
    if (captionVisible_) {
        const QPointF position = captionPosition(textWidthTwips(font(), captionText_), textHeightTwips(font()));
        painter->setFont(font());
        painter->setPen(Enabled() ? color(captionForeColor_) : palette().color(QPalette::Disabled, QPalette::WindowText));
        PersistentImage::drawText(*painter, QPoint(pixelsOfTwips(position.x()), pixelsOfTwips(position.y())),
                                  captionText_);
        // drawColor_ records the last colour drawn, and writeDesign saves it as ForeColor.
        drawColor_ = captionForeColor_;
    }
    if (border3D_) {
        // The control's own sunken window border, drawn over the edge of the surface.
        qDrawWinPanel(painter.get(), QRect(QPoint(0, 0), size()), palette(), true);
        return;
    }
    // The painter is released first so that Border can open its own painter on the same surface.
    painter.reset();
    if (borderVisible_)
        Border(borderLeftColor_, borderTopColor_, borderRightColor_, borderBottomColor_);
}

void Container::drawLine(QPainter& painter, quint32 lineColor, double x1, double y1, double x2, double y2)
{
    PersistentImage::drawLine(painter, color(lineColor),
                              QPoint(pixelsOfTwips(static_cast<float>(x1)), pixelsOfTwips(static_cast<float>(y1))),
                              QPoint(pixelsOfTwips(static_cast<float>(x2)), pixelsOfTwips(static_cast<float>(y2))));
    drawColor_ = lineColor;
}

void Container::Border(quint32 leftColor, quint32 topColor, quint32 rightColor, quint32 bottomColor)
{
    // The surface is recreated when it is missing or no longer matches the widget size, so drawing
    // before the first Refresh or after a resize still has a surface of the right size.
    if (surface().isNull() || surface().size() != size())
        clearSurface(backColor_);
    auto painter = surface().painter();
    if (!painter)
        return;
    const double w = ScaleWidth();
    const double h = ScaleHeight();
    const double rg = borderRightGap_;
    const double bg = borderBottomGap_;
    // Coordinates are in scale units. The right and bottom sides are moved in by their gaps, and
    // pixelsOfTwips in drawLine converts the coordinates for the painter.
    drawLine(*painter, leftColor, 0, 0, 0, h - bg);
    drawLine(*painter, topColor, 0, 0, w - rg, 0);
    drawLine(*painter, rightColor, w - rg, 0, w - rg, h - bg);
    drawLine(*painter, bottomColor, 0, h - bg, w - rg + 10, h - bg);
    update();
}

void Container::PaintPic(const QPixmap& picture, float x1, float y1)
{
    if (picture.isNull())
        return;
    if (surface().isNull() || surface().size() != size())
        clearSurface(backColor_);
    auto painter = surface().painter();
    if (!painter)
        return;
    painter->drawPixmap(pixelsOfTwips(x1), pixelsOfTwips(y1), picture);
    update();
}

void Container::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first, then the surface is redrawn at the new size, and
    // Resize is emitted only once that drawing is done.
    ControlBase::resizeEvent(event);
    Refresh();
    emit Resize();
}

bool Container::onOwnSurface(const QMouseEvent* event) const
{
    // True when no child control lies under the cursor.
    return childAt(event->position().toPoint()) == nullptr;
}

void Container::mousePressEvent(QMouseEvent* event)
{
    if (!onOwnSurface(event)) {
        // An ignored event goes on to the parent widget instead of being handled here.
        event->ignore();
        return;
    }
    // Remembers that the press landed on this control's own surface, so only the matching release
    // is handled below.
    pressedOnSurface_ = true;
    emit MouseDown(KeyCodes::mouseButton(event->button()), KeyCodes::shiftMask(event->modifiers()),
                   static_cast<float>(event->position().x() * TwipsPerPixel),
                   static_cast<float>(event->position().y() * TwipsPerPixel));
}

void Container::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressedOnSurface_) {
        event->ignore();
        return;
    }
    pressedOnSurface_ = false;
    emit MouseUp(KeyCodes::mouseButton(event->button()), KeyCodes::shiftMask(event->modifiers()),
                 static_cast<float>(event->position().x() * TwipsPerPixel),
                 static_cast<float>(event->position().y() * TwipsPerPixel));
    // Releasing after dragging outside the control still emits MouseUp, but it emits no Click.
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

void Container::writeDesign(DesignStore& store) const
{
    store.write(QStringLiteral("BackColor"), storedColor(backColor_));
    store.write(QStringLiteral("Font"), font());
    // The last colour drawn is stored under ForeColor, since no separate fore colour field exists.
    store.write(QStringLiteral("ForeColor"), storedColor(drawColor_));
    store.write(QStringLiteral("BorderBottomColor"), storedColor(borderBottomColor_));
    store.write(QStringLiteral("BorderLeftColor"), storedColor(borderLeftColor_));
    store.write(QStringLiteral("BorderRightColor"), storedColor(borderRightColor_));
    store.write(QStringLiteral("BorderTopColor"), storedColor(borderTopColor_));
    store.write(QStringLiteral("BorderRightGap"), borderRightGap_);
    store.write(QStringLiteral("BorderBottomGap"), borderBottomGap_);
    store.write(QStringLiteral("BorderVisible"), borderVisible_);
    store.write(QStringLiteral("BordersColor"), storedColor(bordersColor_));
    store.write(QStringLiteral("Border3D"), border3D_);
    store.write(QStringLiteral("CaptionAlignment"), captionAlignment_);
    store.write(QStringLiteral("CaptionText"), captionText_);
    store.write(QStringLiteral("CaptionVisible"), captionVisible_);
    store.write(QStringLiteral("CaptionForeColor"), storedColor(captionForeColor_));
}

void Container::readDesign(const DesignStore& store)
{
    // Fields are set directly: a stored BordersColor does not override the four line colours,
    // and nothing is drawn until the first resize.
    backColor_ = store.readColor(QStringLiteral("BackColor"), backColor_);
    // Uses QWidget::setFont so that reading a design emits no designChanged.
    QWidget::setFont(store.readFont(QStringLiteral("Font"), font()));
    borderBottomColor_ = store.readColor(QStringLiteral("BorderBottomColor"), borderBottomColor_);
    borderLeftColor_ = store.readColor(QStringLiteral("BorderLeftColor"), borderLeftColor_);
    borderRightColor_ = store.readColor(QStringLiteral("BorderRightColor"), borderRightColor_);
    borderTopColor_ = store.readColor(QStringLiteral("BorderTopColor"), borderTopColor_);
    borderBottomGap_ = store.readInt32(QStringLiteral("BorderBottomGap"), borderBottomGap_);
    borderRightGap_ = store.readInt32(QStringLiteral("BorderRightGap"), borderRightGap_);
    borderVisible_ = store.readBool(QStringLiteral("BorderVisible"), borderVisible_);
    bordersColor_ = store.readColor(QStringLiteral("BordersColor"), bordersColor_);
    border3D_ = store.readBool(QStringLiteral("Border3D"), border3D_);
    captionAlignment_ = store.readInt32(QStringLiteral("CaptionAlignment"), captionAlignment_);
    captionText_ = store.readString(QStringLiteral("CaptionText"), captionText_);
    captionVisible_ = store.readBool(QStringLiteral("CaptionVisible"), captionVisible_);
    captionForeColor_ = store.readColor(QStringLiteral("CaptionForeColor"), captionForeColor_);
}
