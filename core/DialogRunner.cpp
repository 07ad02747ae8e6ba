#include "core/DialogRunner.h"

#include "core/InstalledService.h"

#include <QtGlobal>

namespace {

// A dialog exists only where the widget library is linked, and that registers its runner at
// start-up: reaching this is a start-up that forgot to, and the dialog is answered as cancelled.
class UnregisteredDialogRunner final : public DialogRunner
{
public:
    int run(QDialog&) override
    {
        qCritical("a modal window was asked for before the widget services were registered");
        return 0;
    }
};

} // namespace

DialogRunner& dialogRunner()
{
    static UnregisteredDialogRunner fallback;
    return installedServiceOr<DialogRunner>(fallback);
}

DialogRunner* installDialogRunner(DialogRunner* runner)
{
    return installService(runner);
}

int runModal(QDialog& dialog)
{
    return dialogRunner().run(dialog);
}
