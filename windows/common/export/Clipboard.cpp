/*
 * Clears the system clipboard and sets the text, then reads it back. Only an equal read-back
 * counts as success; any other result warns the user and returns false.
 */
#include "windows/common/export/Clipboard.h"

#include "core/MessageSink.h"

#include <QClipboard>
#include <QGuiApplication>

bool copyTextToClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    if (clipboard->text() == text)
        return true;
    MsgBox(QStringLiteral("The text could not be put on the clipboard."), MessageIcon::Exclamation);
    return false;
}
