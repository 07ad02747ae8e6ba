#pragma once

class QDialog;

// Modal windows run through the dialog runner: the program's own calls exec();
// tests install one that fills in the dialog and closes it without blocking.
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
