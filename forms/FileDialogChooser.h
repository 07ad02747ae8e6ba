#pragma once

#include "core/FileChooser.h"

// The program's file chooser: a QFileDialog run through the dialog runner.
class FileDialogChooser final : public FileChooser
{
public:
    std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest& request) override;
};
