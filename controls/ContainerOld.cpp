/*
 * Keeps the older frame's settings. Each setter stores its value, reports the entry's name through
 * designChanged and redraws at once through Refresh. Refresh rebuilds the persistent surface in
 * the back colour and, when the caption is shown, draws it at captionPosition. The border is not
 * on that surface: paintEvent draws it over the surface at every repaint. writeDesign and
 * readDesign carry the same eight entries to and from a DesignStore, and reading only sets fields.
 */
#include "controls/ContainerOld.h"

#include <QPainter>
#include <QResizeEvent>

namespace {

QFont defaultFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QVariant storedColor(quint32 color)
{
    // The signed cast keeps the bits, so a system colour such as 0x8000000F is written as
    // -2147483633; DesignStore::readColor accepts that negative number and gives back the same
    // value.
    return QVariant::fromValue(static_cast<qint32>(color));
}

} // namespace

ContainerOld::ContainerOld(const QString& name, QWidget* parent) : ControlBase(name, parent)
{
    // The base setter is called directly so that construction neither emits designChanged nor runs
    // Refresh.
    QWidget::setFont(defaultFont());
}

void ContainerOld::changed(const QString& entry)
{
    emit designChanged(entry);
    Refresh();
}

void ContainerOld::setBackColor(quint32 color)
{
    backColor_ = color;
    changed(QStringLiteral("BackColor"));
}

void ContainerOld::setBorderColor(quint32 color)
{
    borderColor_ = color;
    changed(QStringLiteral("BorderColor"));
}

void ContainerOld::setBorderVisible(bool visible)
{
    borderVisible_ = visible;
    changed(QStringLiteral("BorderVisible"));
}

void ContainerOld::setForeColor(quint32 color)
{
    foreColor_ = color;
    changed(QStringLiteral("ForeColor"));
}

void ContainerOld::setFont(const QFont& font)
{
    QWidget::setFont(font);
    changed(QStringLiteral("Font"));
}

void ContainerOld::setCaptionText(const QString& text)
{
    captionText_ = text;
    changed(QStringLiteral("CaptionText"));
}

void ContainerOld::setCaptionVisible(bool visible)
{
    captionVisible_ = visible;
    changed(QStringLiteral("CaptionVisible"));
}

void ContainerOld::setCaptionAlignment(qint32 alignment)
{
    captionAlignment_ = alignment;
    changed(QStringLiteral("CaptionAlignment"));
}

QPointF ContainerOld::captionPosition() const
{
    // With the border shown the inset is 15 twips per border pixel plus 15, so 30 twips; without
    // the border it is 15 twips.
    const double inset = borderVisible_ ? 15.0 * BorderWidth + 15 : 15;
    // The height of "Wq", which is the font's line height.
    const double textHeight = textHeightTwips(font());
    const double h = ScaleHeight();
    switch (captionAlignment_) {
    case 0: return {inset, inset};
    case 1: return {inset, static_cast<double>(halfOf(h) - halfOf(textHeight) - halfOf(inset))};
    // Bottom: with a 1200-twip tall frame, a 195-twip text line and the border shown, the
    // caption's top lands at 1200 - 195 - 30 = 975.
    case 2: return {inset, h - textHeight - inset};
    default: return {0, 0};
    }
}

void ContainerOld::Refresh()
{
    // The surface is cleared every time, so that a caption hidden since is gone too.
    clearSurface(backColor_);
    if (!captionVisible_)
        return;
    auto painter = surface().painter();
    if (!painter)
        return;
    const QPointF position = captionPosition();
    painter->setFont(font());
    painter->setPen(color(foreColor_));
    PersistentImage::drawText(*painter, QPoint(pixelsOfTwips(position.x()), pixelsOfTwips(position.y())),
                              captionText_);
}

void ContainerOld::paintEvent(QPaintEvent* event)
{
    ControlBase::paintEvent(event);
    if (!borderVisible_)
        return;
    // The border shape lies over the surface: W - 10 by H - 10 twips from the origin.
    const QRect shape = pixelRect(TwipsRect{0, 0, ScaleWidth() - 10, ScaleHeight() - 10});
    // When the shape covers no pixels nothing is drawn, which skips the border on a frame too
    // small for it.
    if (shape.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(color(borderColor_), BorderWidth));
    // A one-pixel pen outlines a QRect one pixel beyond its right and bottom edges, so shrinking
    // by one keeps all four lines inside shape.
    painter.drawRect(shape.adjusted(0, 0, -1, -1));
}

double ContainerOld::InternalLeft() const
{
    // The border takes 15 twips per pixel of its width, so with BorderWidth 1 the client area
    // starts 15 twips in.
    return borderVisible_ ? 15.0 * BorderWidth : 0;
}

double ContainerOld::InternalTop() const
{
    return InternalLeft();
}

double ContainerOld::InternalWidth() const
{
    // With the border, 25 twips plus the 15-twip inset come off, so a 2000-twip frame leaves 1960
    // twips of client width.
    return borderVisible_ ? Width() - 25 - 15.0 * BorderWidth : Width();
}

double ContainerOld::InternalHeight() const
{
    return borderVisible_ ? Height() - 25 - 15.0 * BorderWidth : Height();
}

void ContainerOld::resizeEvent(QResizeEvent* event)
{
    // The base handler first brings the twips size up to date, so Refresh and the listeners of
    // Resize see the new Width and Height.
    ControlBase::resizeEvent(event);
    Refresh();
    emit Resize();
}

void ContainerOld::writeDesign(DesignStore& store) const
{
    store.write(QStringLiteral("BackColor"), storedColor(backColor_));
    store.write(QStringLiteral("Font"), font());
    store.write(QStringLiteral("ForeColor"), storedColor(foreColor_));
    store.write(QStringLiteral("BorderColor"), storedColor(borderColor_));
    store.write(QStringLiteral("BorderVisible"), borderVisible_);
    store.write(QStringLiteral("CaptionAlignment"), captionAlignment_);
    store.write(QStringLiteral("CaptionText"), captionText_);
    store.write(QStringLiteral("CaptionVisible"), captionVisible_);
}

void ContainerOld::readDesign(const DesignStore& store)
{
    // Nothing is drawn until the first resize.
    backColor_ = store.readColor(QStringLiteral("BackColor"), backColor_);
    foreColor_ = store.readColor(QStringLiteral("ForeColor"), foreColor_);
    QWidget::setFont(store.readFont(QStringLiteral("Font"), font()));
    borderColor_ = store.readColor(QStringLiteral("BorderColor"), borderColor_);
    borderVisible_ = store.readBool(QStringLiteral("BorderVisible"), borderVisible_);
    captionAlignment_ = store.readInt32(QStringLiteral("CaptionAlignment"), captionAlignment_);
    captionText_ = store.readString(QStringLiteral("CaptionText"), captionText_);
    captionVisible_ = store.readBool(QStringLiteral("CaptionVisible"), captionVisible_);
}
