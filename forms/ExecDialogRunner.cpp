/*
 * Runs the dialog in its own blocking modal loop and returns exec()'s result.
 */
#include "forms/ExecDialogRunner.h"

#include <QDialog>

int ExecDialogRunner::run(QDialog& dialog)
{
    return dialog.exec();
}
