#include "controls/ControlBase.h"

#include "controls/ValidationGuard.h"

#include <QApplication>
#include <QPaintEvent>
#include <QResizeEvent>

namespace {

qint32 nextHandle()
{
    static qint32 handle = 0x10000;
    return ++handle;
}

const char* const PartProperty = "quendrixPart";

} // namespace

ControlBase::ControlBase(const QString& name, QWidget* parent) : QWidget(parent), handle_(nextHandle())
{
    setObjectName(name);
    geometry_.width = width() * TwipsPerPixel;
    geometry_.height = height() * TwipsPerPixel;
    ValidationGuard::install();
    focusTracking_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { trackFocus(now); });
}

ControlBase::~ControlBase()
{
    // Tearing down the widget moves the focus away from a child that has it; by then this
    // is no longer a control that could track it.
    disconnect(focusTracking_);
}

void ControlBase::setLeft(double left)
{
    geometry_.left = left;
    applyGeometry();
}

void ControlBase::setTop(double top)
{
    geometry_.top = top;
    applyGeometry();
}

void ControlBase::setWidth(double width)
{
    if (width < 0)
        return;
    geometry_.width = width;
    applyGeometry();
}

void ControlBase::setHeight(double height)
{
    if (height < 0)
        return;
    geometry_.height = height;
    applyGeometry();
}

void ControlBase::Move(double left, double top, double width, double height)
{
    geometry_.left = left;
    geometry_.top = top;
    if (width >= 0)
        geometry_.width = width;
    if (height >= 0)
        geometry_.height = height;
    applyGeometry();
}

void ControlBase::applyGeometry()
{
    const QSize previous = size();
    setGeometry(pixelRect(geometry_));
    // A hidden widget hears of its new size only when shown; the controls lay out and redraw
    // at once, shown or not, as the windows' layouts expect.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(size(), previous);
        QCoreApplication::sendEvent(this, &event);
    }
}

void ControlBase::resizeEvent(QResizeEvent* event)
{
    // Qt resizing the control (a layout, the user) makes the twips follow, unless the new
    // pixel size is just the one the kept twips give.
    const QSize kept = pixelRect(geometry_).size();
    if (event->size().width() != kept.width())
        geometry_.width = event->size().width() * TwipsPerPixel;
    if (event->size().height() != kept.height())
        geometry_.height = event->size().height() * TwipsPerPixel;
    QWidget::resizeEvent(event);
}

void ControlBase::paintEvent(QPaintEvent*)
{
    if (surface_.isNull())
        return;
    QPainter painter(this);
    surface_.paintOn(painter);
}

void ControlBase::clearSurface(quint32 backColor)
{
    surface_.reset(size(), color(backColor), devicePixelRatioF());
    update();
}

void ControlBase::setEnabledFlag(bool enabled)
{
    enabled_ = enabled;
    QWidget::setEnabled(enabled);
}

void ControlBase::setTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    QWidget* target = focusProxy() ? focusProxy() : this;
    const Qt::FocusPolicy policy = target->focusPolicy();
    if (policy == Qt::NoFocus)
        return;
    target->setFocusPolicy(tabStop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                   : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

void ControlBase::setContainer(QWidget* container)
{
    const bool shown = !isHidden();
    setParent(container);
    applyGeometry();
    if (shown)
        show();
}

bool ControlBase::SetFocus()
{
    return ValidationGuard::moveFocus(this);
}

void ControlBase::validateBeforeLeaving(bool&)
{
}

void ControlBase::markAsPart(QWidget* widget)
{
    widget->setProperty(PartProperty, true);
}

bool ControlBase::isPart(const QWidget* widget)
{
    return widget->property(PartProperty).toBool();
}

void ControlBase::trackFocus(QWidget* now)
{
    // The application losing the focus altogether is no move of the focus.
    if (!now)
        return;
    const bool inside = now == this || isAncestorOf(now);
    if (inside == hasFocus_)
        return;
    hasFocus_ = inside;
    if (inside)
        emit GotFocus();
    else
        emit LostFocus();
}
