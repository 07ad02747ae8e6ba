#pragma once

#include <QString>

// Puts plain text on the system clipboard and reads it back; when the clipboard does not
// hold it afterwards, the user is told and the result is false.
bool copyTextToClipboard(const QString& text);
