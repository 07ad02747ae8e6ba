#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/FocusTarget.h"
#include "controls/KeyCodes.h"
#include "controls/ctlBtn.h"
#include "controls/ctlCombo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QWindow>

namespace {

// A widget that Space or Enter presses: the keyboard is never handed to one that the user did
// not put it on, lest the next key collapse the pane or start a run.
bool pressedByKeys(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const ctlBtn*>(widget);
}

// Where a key is delivered first: the focus widget of the window it is typed into, also while that
// window's activation is still on the way. A key that goes on to the parents is not seen again.
bool deliveredFirst(const QWidget& receiver)
{
    return &receiver == receiver.window()->focusWidget();
}

} // namespace

void SelectionWindowBase::watchKeyboard()
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // During a run the keyboard moves as Qt moves it (on from the results list hidden under
        // it to the next control), not as the user moves it.
        if (running_ || !now || !isAncestorOf(now))
            return;
        lastFocus_ = now;
        if (!picInput_->isAncestorOf(now))
            return;
        if (!pressedByKeys(now))
            lastField_ = now;
        // Back from the field's own list, which the pane's scroll may have closed: the pane stays
        // where the user has it.
        if (old && (old == ctlCombo_ || ctlCombo_->isAncestorOf(old)))
            return;
        // A press gives the keyboard to what the user sees under the pointer. Moving the pane
        // then would take the pressed button from under it, and the release would miss it.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            scrollAfterRelease_ = now;
            return;
        }
        scrollIntoView(*now);
    });
}

void SelectionWindowBase::scrollPressedIntoView()
{
    QWidget* pressed = scrollAfterRelease_;
    scrollAfterRelease_ = nullptr;
    // A list its button opened has the keyboard now, and its opening has placed the pane.
    if (pressed && pressed->hasFocus())
        scrollIntoView(*pressed);
}

bool SelectionWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    // The release reaches the window first, then the pressed widget: the pane moves after both.
    if (event->type() == QEvent::MouseButtonRelease && scrollAfterRelease_ && watched->isWindowType())
        QMetaObject::invokeMethod(this, &SelectionWindowBase::scrollPressedIntoView, Qt::QueuedConnection);
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        homeStrayKey(watched);
        if (previewKey(watched, event))
            return true;
    }
    return SelectionWindow::eventFilter(watched, event);
}

void SelectionWindowBase::homeStrayKey(QObject* watched)
{
    // The system hands a key to the main window's handle, which passes it on to the main window's
    // focus widget, or to the main window itself when nothing there has the focus. Then the key
    // is the active selection window's: the focus goes first where the keyboard was last in it.
    if (watched != window()->windowHandle() || window()->focusWidget() || !isVisible() || !ownsMainCommands())
        return;
    if (QWidget* home = keyboardHome())
        home->setFocus(Qt::OtherFocusReason);
}

bool SelectionWindowBase::previewKey(QObject* watched, QEvent* event)
{
    // Each key once, where it is delivered first, when that is a widget of this window. A typed
    // character goes on to its field. F5 ends with its run: the run moves the focus, so the key
    // going on to the parents would find one of them delivered first and calculate again.
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver || !isAncestorOf(receiver) || !deliveredFirst(*receiver))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        AdvanceText* input = KeyCodes::typedCharacter(*key) != 0 ? inputOf(receiver) : nullptr;
        if (input && input->parentWidget() == picInput_)
            inputEdited(*input);
        return false;
    }
    if (key->key() != Qt::Key_F5 || key->isAutoRepeat())
        return false;
    lnkCalculate_Click();
    return true;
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
    return fieldHome();
}

QWidget* SelectionWindowBase::fieldHome() const
{
    if (canTakeFocus(lastField_))
        return lastField_;
    for (AdvanceText* input : inputs_) {
        if (canTakeFocus(input))
            return input;
    }
    return nullptr;
}

void SelectionWindowBase::giveKeyboardBack(QWidget* focusBefore, bool reactivate)
{
    // Whatever started the run, the user goes through its results with the arrow keys. The focus
    // is set also when another program has the activation: it is there when the user comes back.
    QWidget* focus = resultsShown() ? lvCps_ : focusBefore;
    const bool toFieldHome = !canTakeFocus(focus) || pressedByKeys(focus);
    if (toFieldHome)
        focus = fieldHome();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    // The user did not enter that field: its value is not selected for the next key (a stray
    // Space) to replace.
    if (auto* box = qobject_cast<QLineEdit*>(window()->focusWidget()); box && toFieldHome) {
        box->deselect();
        box->end(false);
    }
    if (reactivate)
        reactivateWindow();
}

void SelectionWindowBase::reactivateWindow()
{
    // Asked of the window handle itself: a hidden window that still holds the activation makes
    // the main window look active to QWidget::activateWindow. The widgets follow at once, so that
    // the next key finds its focus widget before the platform has answered.
    if (QWindow* handle = window()->windowHandle())
        handle->requestActivate();
    QApplication::setActiveWindow(window());
}
