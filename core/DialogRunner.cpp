#include "core/DialogRunner.h"

#include <QDialog>

#include <utility>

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

DialogRunner* installDialogRunner(DialogRunner* runner)
{
    return std::exchange(installedRunner(), runner);
}

int runModal(QDialog& dialog)
{
    return dialogRunner().run(dialog);
}
