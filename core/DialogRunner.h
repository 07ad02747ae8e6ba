#pragma once

#include <Qt>

class QDialog;

// Modal windows run through the dialog runner: the program's own calls exec() (registered at
// start-up by the widget library); tests install one that fills in the dialog and closes it
// without blocking.
class DialogRunner
{
public:
    virtual ~DialogRunner() = default;
    virtual int run(QDialog& dialog) = 0;
};

DialogRunner& dialogRunner();
// nullptr restores the program's own; the runner installed before is handed back.
DialogRunner* installDialogRunner(DialogRunner* runner);

int runModal(QDialog& dialog);

// A fixed-size dialog's frame: a title and a close button, no minimise, maximise or help.
constexpr Qt::WindowFlags fixedDialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}
