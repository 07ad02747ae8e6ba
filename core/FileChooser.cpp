#include "core/FileChooser.h"

#include "core/InstalledService.h"

#include <QtGlobal>

namespace {

// The file dialog is registered at start-up by the widget library; without it no file is chosen.
class UnregisteredFileChooser final : public FileChooser
{
public:
    std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest&) override
    {
        qCritical("a file was asked for before the widget services were registered");
        return std::nullopt;
    }
};

} // namespace

FileChooser& fileChooser()
{
    static UnregisteredFileChooser fallback;
    return installedServiceOr<FileChooser>(fallback);
}

FileChooser* installFileChooser(FileChooser* chooser)
{
    return installService(chooser);
}

std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest& request)
{
    return fileChooser().chooseSaveFile(request);
}
