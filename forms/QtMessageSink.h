#pragma once

#include "core/MessageSink.h"

// The program's message box: a QMessageBox over the active window, run through the dialog
// runner, whose text wraps within the screen however long a word of it is, and copies from it
// as written.
class QtMessageSink final : public MessageSink
{
public:
    MessageAnswer show(const MessageRequest& request) override;
};
