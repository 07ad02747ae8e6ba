#include "controls/AdvanceText.h"

#include "controls/FieldNumber.h"
#include "controls/FocusMove.h"
#include "controls/KeyCodes.h"
#include "core/MessageSink.h"
#include "core/Numbers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

const QString OnlyNumericMessage = QStringLiteral("Error. Only Numeric value");

} // namespace

qsizetype AdvanceText::trimmedLength() const
{
    return txt_->text().trimmed().size();
}

void AdvanceText::onTextEdited(const QString& text)
{
    // Every edit of the user reaches the value, by key, paste, drop or undo alike; the
    // control's own writing of the text does not.
    value_ = text;
    emit TextChange();
}

bool AdvanceText::handleKeyPress(QKeyEvent* event)
{
    const qint16 typed = KeyCodes::typedCharacter(*event);
    if (typed == 0)
        return false;
    if (locked_) {
        if (buttonVisible_)
            emit ButtonClick();
        return true;
    }
    qint16 keyAscii = typed;
    emit KeyPress(keyAscii);
    if (keyAscii == typed)
        return false;
    if (keyAscii != 0) {
        // The host replaced the character: the text box types that one instead.
        const QString text(QChar(static_cast<char16_t>(keyAscii)));
        const int key = keyAscii == KeyCodes::Backspace ? Qt::Key_Backspace
                        : keyAscii == KeyCodes::Enter   ? Qt::Key_Return
                        : keyAscii == KeyCodes::Escape  ? Qt::Key_Escape
                                                        : Qt::Key_unknown;
        QKeyEvent replaced(QEvent::KeyPress, key, Qt::NoModifier, keyAscii >= 32 ? text : QString());
        static_cast<QObject*>(txt_)->event(&replaced);
    }
    return true;
}

void AdvanceText::handleKeyRelease(QKeyEvent* event)
{
    qint16 keyCode = KeyCodes::fromQtKey(event->key());
    qint16 shift = KeyCodes::shiftMask(event->modifiers());
    if (keyCode == KeyCodes::F2)
        txt_->setCursorPosition(static_cast<int>(trimmedLength()));
    emit KeyUp(keyCode, shift);
}

void AdvanceText::handleFocusIn()
{
    txt_->setSelection(0, static_cast<int>(trimmedLength()));
    emit TextGotFocus();
}

void AdvanceText::handleFocusOut()
{
    ShowFormattedValue();
    emit TextLostFocus();
}

bool AdvanceText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txt_)
        return ControlBase::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            handleKeyRelease(static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The text box handles the focus first (on Tab it selects everything), then the field.
        // A change that is no move reaches the text box as a window switch, which keeps its
        // selection: Qt's text box would drop it when the menu bar takes the keyboard.
        if (isFocusMove(*static_cast<QFocusEvent*>(event))) {
            static_cast<QObject*>(txt_)->event(event);
            if (event->type() == QEvent::FocusIn)
                handleFocusIn();
            else
                handleFocusOut();
        } else {
            QFocusEvent windowSwitch(event->type(), Qt::ActiveWindowFocusReason);
            static_cast<QObject*>(txt_)->event(&windowSwitch);
        }
        return true;
    }
    default:
        return false;
    }
}

void AdvanceText::validateBeforeLeaving(bool& cancel)
{
    const QString typed = txt_->text();
    if (type_ == 1) {
        if (!fieldNumberOf(value_)) {
            MsgBox(OnlyNumericMessage, MessageIcon::Critical);
            cancel = true;
            return;
        }
        if (min_ == 0 && max_ == 0)
            return;
        const auto number = readFieldNumber(typed);
        if (!number) {
            MsgBox(OnlyNumericMessage, MessageIcon::Critical);
            // The edit that made the text unreadable is undone once the event loop runs again.
            QTimer::singleShot(0, txt_, &QLineEdit::undo);
            txt_->setCursorPosition(static_cast<int>(typed.trimmed().size()));
            cancel = true;
            return;
        }
        // Swapped bounds would reject every number and trap the user: the smaller one is the minimum.
        const double minimum = std::min(min_, max_);
        const double maximum = std::max(min_, max_);
        if (*number < minimum || *number > maximum) {
            // The bounds may have been converted to the window's unit system.
            MsgBox(QStringLiteral("Error...\r\nValue (Min= ") + convertedNumberText(minimum) + QStringLiteral(" Max= ")
                       + convertedNumberText(maximum) + QStringLiteral(")"),
                   MessageIcon::Critical);
            value_ = *number >= minimum ? maximum : minimum;
            cancel = true;
            return;
        }
    }
    emit TextValidate(cancel);
}
