#pragma once

#include "core/ModuleApplication.h"

#include <QLabel>
#include <QMainWindow>

#include <memory>

// Until the main window's subsystem lands: a plain splash and a plain main window.
class PlaceholderWindows final : public StartupWindows
{
public:
    void showSplash() override;
    void showMainWindow() override;

private:
    std::unique_ptr<QLabel> splash_;
    std::unique_ptr<QMainWindow> main_;
};
