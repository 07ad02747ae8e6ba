#include "core/FontSubstitutions.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widgets need one QApplication for the whole run; tests never show a window
// on a real screen (QT_QPA_PLATFORM=offscreen is set by ctest).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and other per-user files go to a test location, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Each test program keeps its settings apart: ctest runs them side by side, and one
    // of them damages its store on purpose.
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    installFontSubstitutions();
    QCoreApplication::setOrganizationName(QStringLiteral("Holmvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
