/*
 * Implements the flat push button over a persistent drawing surface: the caption is painted into
 * the surface, and the border and focus frame are laid over a copy of it at each paint. Each
 * setter stores its value and goes through changed(), which reapplies the enabled state, draws the
 * normal look and reports the entry's name. A mouse or Space press shifts the caption; Click
 * follows a release over the button, a Space release, or an Enter press alone.
 */
#include "controls/ctlBtn.h"

#include "controls/FocusMove.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr quint32 GreyText = 0x80000011;
constexpr quint32 FocusFrameColor = 0xC0C0C0;
// Twips added to both caption coordinates while pressed: a caption at (300, 120) moves to (313,
// 133).
constexpr double PressedOffset = 13;

// Colours are stored as signed 32-bit numbers, so one with the top bit set comes out negative:
// 0x80000000 is stored as -2147483648.
QVariant storedColor(quint32 color)
{
    return QVariant::fromValue(static_cast<qint32>(color));
}

QFont labelFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

ctlBtn::ctlBtn(const QString& name, QWidget* parent) : ControlBase(name, parent), caption_(name)
{
    QWidget::setFont(labelFont());
    setFocusPolicy(Qt::StrongFocus);
    ApplyProperties();
}

// Redraws before emitting, so a listener to designChanged finds the button already showing the new
// value.
void ctlBtn::changed(const QString& entry)
{
    ApplyProperties();
    emit designChanged(entry);
}

void ctlBtn::setEnabledFlag(bool enabled)
{
    keepEnabledFlag(enabled);
    changed(QStringLiteral("Enabled"));
}

void ctlBtn::setCaption(const QString& caption)
{
    caption_ = caption;
    changed(QStringLiteral("Caption"));
}

void ctlBtn::setForeColor(quint32 color)
{
    foreColor_ = color;
    changed(QStringLiteral("ForeColor"));
}

void ctlBtn::setBorderColor(quint32 color)
{
    borderColor_ = color;
    changed(QStringLiteral("BorderColor"));
}

void ctlBtn::setBackColor(quint32 color)
{
    backColor_ = color;
    changed(QStringLiteral("BackColor"));
}

void ctlBtn::setBorderColorMouseMove(quint32 color)
{
    // Stored with the design only; nothing draws it.
    borderColorMouseMove_ = color;
    changed(QStringLiteral("BorderColorMouseMove"));
}

void ctlBtn::setFont(const QFont& font)
{
    QWidget::setFont(font);
    changed(QStringLiteral("Font"));
}

void ctlBtn::ApplyProperties()
{
    QWidget::setEnabled(Enabled());
    // Kept: a change while focused draws the border in its own colour again, not black.
    shownBorderColor_ = Enabled() ? borderColor_ : GreyText;
    drawNormal();
}

// Centres the caption in twips and converts to pixels only at the end. Nothing is drawn when the
// surface has no painter.
void ctlBtn::printCaption(double offset, quint32 textColor)
{
    auto painter = surface().painter();
    if (!painter)
        return;
    const double x = halfOf(ScaleWidth()) - halfOf(textWidthTwips(font(), caption_)) + offset;
    const double y = halfOf(ScaleHeight()) - halfOf(textHeightTwips(font())) + offset;
    painter->setFont(font());
    painter->setPen(color(textColor));
    PersistentImage::drawText(*painter, QPoint(pixelsOfTwips(x), pixelsOfTwips(y)), caption_);
}

void ctlBtn::drawNormal()
{
    clearSurface(backColor_);
    // Greyed when disabled; DrawPressed reuses this colour, so the pressed look keeps the colour
    // of the last normal drawing.
    drawColor_ = Enabled() ? foreColor_ : GreyText;
    printCaption(0, drawColor_);
}

void ctlBtn::DrawPressed()
{
    clearSurface(backColor_);
    printCaption(PressedOffset, drawColor_);
}

void ctlBtn::ReleaseButton()
{
    // Drawn released before Click, so a handler that opens a dialog leaves the button looking
    // released.
    drawNormal();
    emit Click();
}

QImage ctlBtn::appearance() const
{
    QImage image = surfaceImage();
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect border = pixelRect({0, 0, ScaleWidth(), ScaleHeight()});
    // Width 0 is Qt's one-pixel cosmetic pen; shrinking by one keeps the right and bottom edges
    // inside the image.
    painter.setPen(QPen(color(shownBorderColor_), 0));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    if (focusFrameShown_) {
        // The frame stands 10 twips in from the left and top and 20 from the right and bottom: on
        // a 1200-twip-wide button it spans 10 to 1180.
        const QRect frame = pixelRect({10, 10, ScaleWidth() - 30, ScaleHeight() - 30});
        painter.setPen(QPen(color(FocusFrameColor), 0));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    return image;
}

void ctlBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, appearance());
}

void ctlBtn::resizeEvent(QResizeEvent* event)
{
    ControlBase::resizeEvent(event);
    drawNormal();
}

void ctlBtn::showEvent(QShowEvent* event)
{
    ControlBase::showEvent(event);
    ApplyProperties();
}

void ctlBtn::focusInEvent(QFocusEvent* event)
{
    ControlBase::focusInEvent(event);
    // Only focus changes that isFocusMove accepts change the look; the border turns to colour 0
    // while the frame shows.
    if (!isFocusMove(*event))
        return;
    focusFrameShown_ = true;
    shownBorderColor_ = 0;
    update();
}

void ctlBtn::focusOutEvent(QFocusEvent* event)
{
    ControlBase::focusOutEvent(event);
    if (!isFocusMove(*event))
        return;
    focusFrameShown_ = false;
    shownBorderColor_ = borderColor_;
    update();
}

void ctlBtn::keyPressEvent(QKeyEvent* event)
{
    // Space only draws the pressed look; Click waits for its release in keyReleaseEvent.
    if (event->key() == Qt::Key_Space) {
        DrawPressed();
    } else if (isEnter(event)) {
        // A held Enter would click again at every repeat, for example re-entering a running Calculate.
        if (!event->isAutoRepeat()) {
            DrawPressed();
            ReleaseButton();
        }
    } else {
        ControlBase::keyPressEvent(event);
    }
}

void ctlBtn::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        ReleaseButton();
    else
        ControlBase::keyReleaseEvent(event);
}

void ctlBtn::mousePressEvent(QMouseEvent*)
{
    DrawPressed();
}

void ctlBtn::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // Inclusive bounds: a release exactly on the right or bottom edge still clicks, one outside
    // only ends the pressed look.
    if (p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height())
        ReleaseButton();
    else
        drawNormal();
}

void ctlBtn::writeDesign(DesignStore& store) const
{
    store.write(QStringLiteral("Caption"), caption_);
    store.write(QStringLiteral("BackColor"), storedColor(backColor_));
    store.write(QStringLiteral("BorderColor"), storedColor(borderColor_));
    store.write(QStringLiteral("BorderColorMouseMove"), storedColor(borderColorMouseMove_));
    store.write(QStringLiteral("Font"), font());
    store.write(QStringLiteral("ForeColor"), storedColor(foreColor_));
    store.write(QStringLiteral("Enabled"), Enabled());
}

void ctlBtn::readDesign(const DesignStore& store)
{
    // The caption falls back to the text Caption, not the control's name, and the border colour to
    // the one now shown; ApplyProperties then redraws with everything read.
    caption_ = store.readString(QStringLiteral("Caption"), QStringLiteral("Caption"));
    backColor_ = store.readColor(QStringLiteral("BackColor"), backColor_);
    borderColor_ = store.readColor(QStringLiteral("BorderColor"), shownBorderColor_);
    borderColorMouseMove_ = store.readColor(QStringLiteral("BorderColorMouseMove"), borderColorMouseMove_);
    QWidget::setFont(store.readFont(QStringLiteral("Font"), labelFont()));
    foreColor_ = store.readColor(QStringLiteral("ForeColor"), foreColor_);
    keepEnabledFlag(store.readBool(QStringLiteral("Enabled"), Enabled()));
    ApplyProperties();
}
