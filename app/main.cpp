/*
 * Builds the application, installs font substitutions and widget services, sets the names and the
 * build's version for Qt, then hands start-up to runProgram with the program's windows.
 */
#include "app/ProgramWindows.h"
#include "core/FontSubstitutions.h"
#include "core/ModuleApplication.h"
#include "forms/WidgetServices.h"
#include "shell/ProgramApplication.h"

#include <QIcon>

int main(int argc, char** argv)
{
    ProgramApplication app(argc, argv);
    installFontSubstitutions();
    registerWidgetServices();
    QCoreApplication::setOrganizationName(QStringLiteral("Holmvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENDRIX_VERSION));
    // Every window, message boxes and dialogs too, shows the program's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/pictures/window_icon.svg")));

    // windows lives on main's stack, so it outlives everything runProgram does.
    ProgramWindows windows;
    return runProgram(windows);
}
