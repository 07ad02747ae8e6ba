#include "core/DialogRunner.h"

#include <QDialog>

namespace {

class ExecDialogRunner final : public DialogRunner
{
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

DialogRunner*& installedRunner()
{
    static DialogRunner* runner = nullptr;
    return runner;
}

} // namespace

DialogRunner& dialogRunner()
{
    static ExecDialogRunner programRunner;
    DialogRunner* runner = installedRunner();
    return runner ? *runner : programRunner;
}

void installDialogRunner(DialogRunner* runner)
{
    installedRunner() = runner;
}

int runModal(QDialog& dialog)
{
    return dialogRunner().run(dialog);
}
