/*
 * Sets up a save-mode QFileDialog from the request, runs it through runModal, and returns the
 * chosen path with the 1-based position of the chosen filter.
 */
#include "forms/FileDialogChooser.h"

#include "core/DialogRunner.h"

#include <QFileDialog>

std::optional<ChosenFile> FileDialogChooser::chooseSaveFile(const SaveFileRequest& request)
{
    QFileDialog dialog(request.parent, request.title, request.folder);
    dialog.setObjectName(QStringLiteral("FileChooserDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setNameFilters(request.filters);
    // selectedFilter is 1-based; 0 or a value past the list keeps the dialog's default filter.
    if (request.selectedFilter >= 1 && request.selectedFilter <= request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.selectedFilter - 1));
    dialog.selectFile(request.fileName);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf yields -1 for a filter not in the list, so the reported filter is then 0.
    return ChosenFile{dialog.selectedFiles().constFirst(),
                      static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())) + 1};
}
