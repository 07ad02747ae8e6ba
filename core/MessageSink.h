#pragma once

#include <QString>

// Every message box of the program goes through the message sink, so that tests
// can record what the user would have seen and answer without blocking.

enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest
{
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    QString title; // empty: the program's default title
};

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer show(const MessageRequest& request) = 0;
};

// The sink in use: an installed one, else the program's own (a message box, registered at
// start-up), else the error output. Installing nullptr restores the program's own; the sink
// installed before is handed back, so that a temporary one can put it back.
MessageSink& messageSink();
MessageSink* installMessageSink(MessageSink* sink);

MessageAnswer MsgBox(const QString& text, MessageIcon icon = MessageIcon::None,
                     MessageButtons buttons = MessageButtons::Ok, const QString& title = QString());
