#include "core/MessageSink.h"

#include "core/InstalledService.h"

#include <cstdio>

namespace {

// Where no widget library registered its message box (a tool or a test under a
// QCoreApplication), the message goes to the error output and is answered as a box closed
// with Escape would be.
class ErrorOutputSink final : public MessageSink
{
public:
    MessageAnswer show(const MessageRequest& request) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(request.text));
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
};

} // namespace

MessageSink& messageSink()
{
    static ErrorOutputSink fallback;
    return installedServiceOr<MessageSink>(fallback);
}

MessageSink* installMessageSink(MessageSink* sink)
{
    return installService(sink);
}

MessageAnswer MsgBox(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title)
{
    return messageSink().show(MessageRequest{text, icon, buttons, title});
}
