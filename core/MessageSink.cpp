#include "core/MessageSink.h"

#include "core/DialogRunner.h"
#include "core/InstalledService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class QtMessageSink final : public MessageSink
{
public:
    MessageAnswer show(const MessageRequest& request) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowFlags(fixedDialogFlags());
        box.setText(request.text);
        box.setWindowTitle(request.title.isEmpty() ? QCoreApplication::applicationName() : request.title);
        box.setIcon(qtIcon(request.icon));
        box.setStandardButtons(qtButtons(request.buttons));
        switch (box.exec()) {
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Retry: return MessageAnswer::Retry;
        default: return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        }
    }

private:
    static QMessageBox::Icon qtIcon(MessageIcon icon)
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

    static QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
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
};

} // namespace

MessageSink& messageSink()
{
    static QtMessageSink programSink;
    return installedServiceOr<MessageSink>(programSink);
}

MessageSink* installMessageSink(MessageSink* sink)
{
    return installService(sink);
}

MessageAnswer MsgBox(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title)
{
    return messageSink().show(MessageRequest{text, icon, buttons, title});
}
