/*
 * Shows the program's splash, then the maximized main window with the standard and inverter
 * selection windows registered on its factory; the main window's first activation hides the splash
 * and schedules its deletion.
 */
#include "app/ProgramWindows.h"

#include "shell/Frmsplash.h"
#include "shell/MDIMain.h"
#include "windows/inverter/InverterWindowRegistration.h"
#include "windows/standard/StandardWindowRegistration.h"

ProgramWindows::ProgramWindows() = default;

ProgramWindows::~ProgramWindows()
{
    // splash_ is a QPointer, so it is null here once the deferred deletion has run, and deleting
    // null does nothing.
    delete splash_;
}

void ProgramWindows::showSplash()
{
    splash_ = new Frmsplash();
    splash_->show();
}

void ProgramWindows::showMainWindow()
{
    main_ = std::make_unique<MDIMain>();
    registerStandardSelectionWindow(main_->factory(), *main_);
    registerInverterSelectionWindow(main_->factory());
    QObject::connect(main_.get(), &MDIMain::firstActivated, main_.get(), [this] {
        // Hidden at once: the start menu's modal loop would keep a pending deletion waiting.
        if (splash_) {
            splash_->hide();
            splash_->deleteLater();
        }
    });
    main_->showMaximized();
}
