#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

namespace {

bool canTakeFocus(const QWidget* widget)
{
    while (widget && widget->focusProxy())
        widget = widget->focusProxy();
    return widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

// Where the system delivers a key first: the focus widget of the window it is typed into, or the
// window itself when nothing there has the focus. The window need not be the application's active
// one yet: a key can reach it while its activation is still on the way.
bool deliveredFirst(const QWidget& receiver)
{
    const QWidget* focus = receiver.window()->focusWidget();
    return &receiver == (focus ? focus : receiver.window());
}

} // namespace

void SelectionWindowBase::watchKeyboard()
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now))
            lastFocus_ = now;
    });
}

bool SelectionWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (redirectStrayKey(watched, event))
            return true;
        previewKey(watched, event);
    }
    return SelectionWindow::eventFilter(watched, event);
}

bool SelectionWindowBase::redirectStrayKey(QObject* watched, QEvent* event)
{
    // A key typed into the main window while nothing in it has the focus is the active selection
    // window's: it goes where the keyboard was last in this window.
    if (watched != window() || window()->focusWidget() || !isVisible() || !ownsMainCommands())
        return false;
    QWidget* home = keyboardHome();
    if (!home)
        return false;
    home->setFocus(Qt::OtherFocusReason);
    QWidget* focus = window()->focusWidget();
    if (!focus)
        return false;
    QCoreApplication::sendEvent(focus, event);
    return true;
}

void SelectionWindowBase::previewKey(QObject* watched, QEvent* event)
{
    // Each key once, where it is delivered first, when that is a widget of this window. The key goes on.
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver || !isAncestorOf(receiver) || !deliveredFirst(*receiver))
        return;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        AdvanceText* input = KeyCodes::typedCharacter(*key) != 0 ? inputOf(receiver) : nullptr;
        if (input && input->parentWidget() == picInput_)
            inputEdited(*input);
    } else if (key->key() == Qt::Key_F5 && !key->isAutoRepeat()) {
        lnkCalculate_Click();
    }
}

AdvanceText* SelectionWindowBase::inputOf(QWidget* widget) const
{
    for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        if (auto* input = qobject_cast<AdvanceText*>(w))
            return input;
    }
    return nullptr;
}

AdvanceText* SelectionWindowBase::activeInput() const
{
    return inputOf(QApplication::focusWidget());
}

QWidget* SelectionWindowBase::focusedWidget() const
{
    QWidget* focus = window()->focusWidget();
    return focus && isAncestorOf(focus) ? focus : lastFocus_.data();
}

QWidget* SelectionWindowBase::keyboardHome() const
{
    if (canTakeFocus(lastFocus_))
        return lastFocus_;
    if (resultsShown() && canTakeFocus(lvCps_))
        return lvCps_;
    for (AdvanceText* input : inputs_) {
        if (canTakeFocus(input))
            return input;
    }
    return nullptr;
}

void SelectionWindowBase::giveKeyboardBack(QWidget* focusBefore, bool windowWasActive)
{
    // The field a run was started from keeps the keyboard, so that the user can change the value
    // and calculate again; otherwise the results list takes it when there are results.
    QWidget* focus = resultsShown() && !inputOf(focusBefore) ? lvCps_ : focusBefore;
    if (!canTakeFocus(focus))
        focus = keyboardHome();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (windowWasActive && !window()->isActiveWindow())
        window()->activateWindow();
}
