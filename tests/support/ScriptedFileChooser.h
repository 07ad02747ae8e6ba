#pragma once

#include "core/FileChooser.h"

#include <QList>

#include <optional>
#include <utility>

// Answers the file chooser with a fixed file and filter (or as a cancel), records what it
// was asked. Installed for the lifetime of the object.
class ScriptedFileChooser final : public FileChooser
{
public:
    explicit ScriptedFileChooser(std::optional<ChosenFile> answer) : answer_(std::move(answer)), previous_(installFileChooser(this)) {}
    ~ScriptedFileChooser() override { installFileChooser(previous_); }

    std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest& request) override
    {
        requests.append(request);
        return answer_;
    }

    QList<SaveFileRequest> requests;

private:
    std::optional<ChosenFile> answer_;
    FileChooser* previous_;
};
