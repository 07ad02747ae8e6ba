#pragma once

#include "core/MessageSink.h"

#include <QList>

// Records every message box instead of showing it, and answers with a fixed answer.
// Installed for the lifetime of the recorder.
class MessageRecorder final : public MessageSink
{
public:
    explicit MessageRecorder(MessageAnswer answer = MessageAnswer::Ok) : answer_(answer), previous_(installMessageSink(this)) {}
    ~MessageRecorder() override { installMessageSink(previous_); }

    MessageAnswer show(const MessageRequest& request) override
    {
        requests.append(request);
        return answer_;
    }

    QList<MessageRequest> requests;

private:
    MessageAnswer answer_;
    MessageSink* previous_;
};
