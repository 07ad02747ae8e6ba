#include "core/DialogRunner.h"
#include "core/FileChooser.h"
#include "core/FontSubstitutions.h"
#include "core/MessageSink.h"
#include "shell/ProgramApplication.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// No test may wait for a person: a message box, modal window or file chooser that a
// test did not expect fails that test and is answered at once.
class UnexpectedMessage final : public MessageSink
{
public:
    MessageAnswer show(const MessageRequest& request) override
    {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return MessageAnswer::Cancel;
    }
};

class UnexpectedDialog final : public DialogRunner
{
public:
    int run(QDialog& dialog) override
    {
        ADD_FAILURE() << "unexpected modal window: " << dialog.objectName().toStdString();
        return QDialog::Rejected;
    }
};

class UnexpectedFileChooser final : public FileChooser
{
public:
    std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest& request) override
    {
        ADD_FAILURE() << "unexpected file chooser: " << request.title.toStdString();
        return std::nullopt;
    }
};

} // namespace

// Widgets need one QApplication for the whole run; tests never show a window
// on a real screen (QT_QPA_PLATFORM=offscreen is set by ctest).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and other per-user files go to a test location, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // The program's own application object: a fault that escapes a handler fails the test
    // through its message instead of ending the run.
    ProgramApplication app(argc, argv);
    // Each test program keeps its settings apart: ctest runs them side by side, and one
    // of them damages its store on purpose.
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    installFontSubstitutions();
    QCoreApplication::setOrganizationName(QStringLiteral("Holmvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    UnexpectedMessage unexpectedMessage;
    UnexpectedDialog unexpectedDialog;
    UnexpectedFileChooser unexpectedFileChooser;
    installMessageSink(&unexpectedMessage);
    installDialogRunner(&unexpectedDialog);
    installFileChooser(&unexpectedFileChooser);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    installFileChooser(nullptr);
    installDialogRunner(nullptr);
    installMessageSink(nullptr);
    return result;
}
