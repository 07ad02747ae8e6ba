#include "app/ProgramWindows.h"
#include "core/FontSubstitutions.h"
#include "core/ModuleApplication.h"
#include "forms/WidgetServices.h"
#include "shell/ProgramApplication.h"

#include <QIcon>

#include <csignal>

int main(int argc, char** argv)
{
    // Under a file-size limit the system would end the program at the first write past it, every
    // window and a half-written temporary file with it; ignored, that write merely fails, as on a
    // full disk, and each writer handles it as any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    ProgramApplication app(argc, argv);
    installFontSubstitutions();
    registerWidgetServices();
    QCoreApplication::setOrganizationName(QStringLiteral("Holmvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENDRIX_VERSION));
    // Every window, message boxes and dialogs too, shows the program's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/pictures/window_icon.svg")));

    ProgramWindows windows;
    return runProgram(windows);
}
