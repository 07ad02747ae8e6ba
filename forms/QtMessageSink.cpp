#include "forms/QtMessageSink.h"

#include "core/DialogRunner.h"
#include "forms/BreakableText.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>

namespace {

// The zero-width spaces are for the screen alone: what the box copies (its selection with Ctrl+C,
// the X11 selection the mouse makes, whatever copy Qt offers in a message box) is the text as
// written, so a path pasted elsewhere names the same file. The clipboard and the selection
// belong to whoever set them last: a copy that this program does not own is another program's,
// and is left as it is.
void keepCopiesAsWritten(QMessageBox& box, const BreakableText& text)
{
    if (text.shown() == text.written())
        return;
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto asWritten = [label, &text, clipboard](QClipboard::Mode mode) {
        const bool owned = mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
        if (!owned)
            return;
        const QString copied = clipboard->text(mode);
        QString written;
        if (label && label->hasSelectedText() && copied.size() == label->selectedText().size())
            written = text.writtenPart(label->selectionStart(), copied.size());
        else if (copied.contains(text.shown()))
            written = QString(copied).replace(text.shown(), text.written());
        if (!written.isEmpty() && written != copied)
            clipboard->setText(written, mode);
    };
    QObject::connect(clipboard, &QClipboard::dataChanged, &box, [asWritten] { asWritten(QClipboard::Clipboard); });
    QObject::connect(clipboard, &QClipboard::selectionChanged, &box, [asWritten] { asWritten(QClipboard::Selection); });
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageAnswer QtMessageSink::show(const MessageRequest& request)
{
    const BreakableText text(request.text);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowFlags(fixedDialogFlags());
    box.setText(text.shown());
    keepCopiesAsWritten(box, text);
    box.setWindowTitle(request.title.isEmpty() ? QCoreApplication::applicationName() : request.title);
    box.setIcon(qtIcon(request.icon));
    box.setStandardButtons(qtButtons(request.buttons));
    switch (runModal(box)) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    default: return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}
