#pragma once

#include "core/DialogRunner.h"

// The program's dialog runner: the dialog's own modal loop.
class ExecDialogRunner final : public DialogRunner
{
public:
    int run(QDialog& dialog) override;
};
