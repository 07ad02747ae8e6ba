/*
 * Hands core one instance each of the message box, dialog runner and file chooser; they are
 * function-local statics, so they live until the program exits.
 */
#include "forms/WidgetServices.h"

#include "core/InstalledService.h"
#include "forms/ExecDialogRunner.h"
#include "forms/FileDialogChooser.h"
#include "forms/QtMessageSink.h"

void registerWidgetServices()
{
    static QtMessageSink messageBox;
    static ExecDialogRunner dialogRunner;
    static FileDialogChooser fileDialog;
    registerProgramService<MessageSink>(messageBox);
    registerProgramService<DialogRunner>(dialogRunner);
    registerProgramService<FileChooser>(fileDialog);
}
