#include "core/DialogRunner.h"

#include "core/InstalledService.h"

#include <QDialog>

namespace {

class ExecDialogRunner final : public DialogRunner
{
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

} // namespace

DialogRunner& dialogRunner()
{
    static ExecDialogRunner programRunner;
    return installedServiceOr<DialogRunner>(programRunner);
}

DialogRunner* installDialogRunner(DialogRunner* runner)
{
    return installService(runner);
}

int runModal(QDialog& dialog)
{
    return dialogRunner().run(dialog);
}
