#include "core/FileChooser.h"

#include "core/DialogRunner.h"
#include "core/InstalledService.h"

#include <QFileDialog>

namespace {

class FileDialogChooser final : public FileChooser
{
public:
    std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest& request) override
    {
        QFileDialog dialog(request.parent, request.title, request.folder);
        dialog.setObjectName(QStringLiteral("FileChooserDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        dialog.setNameFilters(request.filters);
        if (request.selectedFilter >= 1 && request.selectedFilter <= request.filters.size())
            dialog.selectNameFilter(request.filters.at(request.selectedFilter - 1));
        dialog.selectFile(request.fileName);
        if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return ChosenFile{dialog.selectedFiles().constFirst(),
                          static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())) + 1};
    }
};

} // namespace

FileChooser& fileChooser()
{
    static FileDialogChooser programChooser;
    return installedServiceOr<FileChooser>(programChooser);
}

FileChooser* installFileChooser(FileChooser* chooser)
{
    return installService(chooser);
}

std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest& request)
{
    return fileChooser().chooseSaveFile(request);
}
