#pragma once

#include "core/ModuleApplication.h"

#include <QPointer>

#include <memory>

class Frmsplash;
class MDIMain;

// The windows start-up shows: the splash, then the main window, which ends the splash
// when it is first activated.
class ProgramWindows final : public StartupWindows
{
public:
    ProgramWindows();
    ~ProgramWindows() override;

    void showSplash() override;
    void showMainWindow() override;

private:
    QPointer<Frmsplash> splash_;
    std::unique_ptr<MDIMain> main_;
};
