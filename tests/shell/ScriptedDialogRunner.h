#pragma once

#include "core/DialogRunner.h"

#include <QDialog>

#include <functional>

// Runs each modal dialog through a script instead of exec(); installed while it lives.
class ScriptedDialogRunner final : public DialogRunner
{
public:
    using Script = std::function<int(QDialog&)>;
    explicit ScriptedDialogRunner(Script script) : script_(std::move(script)), previous_(installDialogRunner(this)) {}
    ~ScriptedDialogRunner() override { installDialogRunner(previous_); }

    int run(QDialog& dialog) override
    {
        ++runs;
        names.append(dialog.objectName());
        return script_(dialog);
    }

    int runs = 0;
    QStringList names;

private:
    Script script_;
    DialogRunner* previous_;
};
