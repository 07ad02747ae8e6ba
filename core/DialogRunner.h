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
void installDialogRunner(DialogRunner* runner); // nullptr restores the program's own

int runModal(QDialog& dialog);
