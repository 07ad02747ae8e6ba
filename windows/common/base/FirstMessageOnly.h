#pragma once

#include "core/MessageSink.h"

// While it lives, only the first message reaches the user; later ones are answered "Ok"
// unseen. For a sequence of steps that each report the same failure (a catalogue that cannot
// be read fails every set and list a window loads), so that the user is told once.
class FirstMessageOnly final : public MessageSink
{
public:
    FirstMessageOnly() : next_(messageSink()), previous_(installMessageSink(this)) {}
    ~FirstMessageOnly() override { installMessageSink(previous_); }
    FirstMessageOnly(const FirstMessageOnly&) = delete;
    FirstMessageOnly& operator=(const FirstMessageOnly&) = delete;

    MessageAnswer show(const MessageRequest& request) override
    {
        if (shown_)
            return MessageAnswer::Ok;
        shown_ = true;
        return next_.show(request);
    }

private:
    MessageSink& next_; // the sink in use before, the program's own when none was installed
    MessageSink* previous_;
    bool shown_ = false;
};
