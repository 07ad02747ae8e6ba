/*
 * A hyperlink control built from one QLabel. The label's event filter turns pointer moves into an
 * underline and a press-release pair into Click. While hovering, a 50 ms timer polls which widget
 * is under the pointer and ends the hover once it is neither the label nor the control.
 * RefreshLabel applies the caption and colours, then FitToLabel resizes the control to the label.
 * writeDesign and readDesign carry Caption, Tag and BackColor through the design store.
 */
#include "controls/Link.h"

#include "controls/FocusMove.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr quint32 LinkBlue = 0xFF0000;

} // namespace

Link::Link(const QString& name, QWidget* parent)
    : ControlBase(name, parent), lbl_(new QLabel(this)), timer_(new QTimer(this)),
      widgetUnderCursor_([] { return QApplication::widgetAt(QCursor::pos()); })
{
    lbl_->setObjectName(QStringLiteral("lbl"));
    markAsPart(lbl_);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    lbl_->setFont(font);
    lbl_->setCursor(Qt::PointingHandCursor);
    lbl_->setMouseTracking(true);
    lbl_->move(0, 0);
    lbl_->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    timer_->setInterval(50);
    // The timer starts only on a mouse move over the label and stops in endHover.
    connect(timer_, &QTimer::timeout, this, &Link::checkPointer);
    RefreshLabel();
}

void Link::setCaption(const QString& caption)
{
    caption_ = caption;
    RefreshLabel();
}

void Link::setBackColor(quint32 color)
{
    backColor_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, this->color(color));
    setPalette(palette);
    emit designChanged(QStringLiteral("BackColor"));
}

void Link::RefreshLabel()
{
    QPalette labelPalette = lbl_->palette();
    labelPalette.setColor(QPalette::WindowText, color(LinkBlue));
    lbl_->setPalette(labelPalette);
    lbl_->setText(caption_);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color(backColor_));
    setPalette(palette);
    FitToLabel();
}

void Link::FitToLabel()
{
    // The control's own resize runs this again; the second pass finds the size already right.
    if (fitting_)
        return;
    fitting_ = true;
    lbl_->adjustSize();
    setWidth(lbl_->width() * TwipsPerPixel);
    setHeight(lbl_->height() * TwipsPerPixel);
    // Cleared only after both sizes are set, so the resizes those setters cause return early.
    fitting_ = false;
}

void Link::resizeEvent(QResizeEvent* event)
{
    ControlBase::resizeEvent(event);
    FitToLabel();
}

bool Link::isUnderlined() const
{
    return lbl_->font().underline();
}

void Link::setUnderlined(bool underlined)
{
    QFont font = lbl_->font();
    font.setUnderline(underlined);
    lbl_->setFont(font);
}

void Link::endHover()
{
    setUnderlined(false);
    QPalette labelPalette = lbl_->palette();
    labelPalette.setColor(QPalette::WindowText, color(LinkBlue));
    lbl_->setPalette(labelPalette);
    timer_->stop();
}

void Link::checkPointer()
{
    // Kept: the pointer leaving ends the underline even while the link has the focus.
    QWidget* under = widgetUnderCursor_ ? widgetUnderCursor_() : nullptr;
    if (under != this && under != lbl_)
        endHover();
}

void Link::leaveEvent(QEvent* event)
{
    ControlBase::leaveEvent(event);
    // The timer runs only while hovering, so a leave with no hover keeps an underline that the
    // focus set.
    if (timer_->isActive())
        endHover();
}

bool Link::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lbl_)
        return ControlBase::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        setUnderlined(true);
        timer_->start();
        // Every case returns false so the label still receives and handles its own events.
        return false;
    case QEvent::MouseButtonPress:
        pressedOnLabel_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return false;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click needs a left press that began on the label and a left release still inside it. A
        // drag out and back in counts; a release outside does not.
        const bool click = pressedOnLabel_ && mouse->button() == Qt::LeftButton
                           && lbl_->rect().contains(mouse->position().toPoint());
        pressedOnLabel_ = false;
        if (click)
            emit Click();
        return false;
    }
    default:
        return false;
    }
}

void Link::focusInEvent(QFocusEvent* event)
{
    ControlBase::focusInEvent(event);
    // Focus lost or regained through a pop-up, the menu bar or another window leaves the underline
    // as it was.
    if (isFocusMove(*event))
        setUnderlined(true);
}

void Link::focusOutEvent(QFocusEvent* event)
{
    ControlBase::focusOutEvent(event);
    if (isFocusMove(*event))
        setUnderlined(false);
}

void Link::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit Click();
    else
        ControlBase::keyPressEvent(event);
}

void Link::writeDesign(DesignStore& store) const
{
    store.write(QStringLiteral("Caption"), caption_);
    store.write(QStringLiteral("Tag"), Tag());
    // Stored as qint32, so colours above 0x7FFFFFFF are written as negative numbers.
    store.write(QStringLiteral("BackColor"), QVariant::fromValue(static_cast<qint32>(backColor_)));
}

void Link::readDesign(const DesignStore& store)
{
    // A missing Caption or Tag reads as empty, not as the current value, while a missing BackColor
    // keeps the current colour.
    caption_ = store.readString(QStringLiteral("Caption"), QString());
    setTag(store.readString(QStringLiteral("Tag"), QString()));
    backColor_ = store.readColor(QStringLiteral("BackColor"), backColor_);
    RefreshLabel();
}
