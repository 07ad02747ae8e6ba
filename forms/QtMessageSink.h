#pragma once

#include "core/MessageSink.h"

// The program's message box: a QMessageBox over the active window.
class QtMessageSink final : public MessageSink
{
public:
    MessageAnswer show(const MessageRequest& request) override;
};
