#include "app/ProgramWindows.h"
#include "core/FontSubstitutions.h"
#include "core/ModuleApplication.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    QCoreApplication::setOrganizationName(QStringLiteral("Holmvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENDRIX_VERSION));

    ProgramWindows windows;
    return runProgram(windows);
}
