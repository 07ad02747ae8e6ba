#include "core/DialogRunner.h"
#include "core/FileChooser.h"
#include "core/FontSubstitutions.h"
#include "forms/WidgetServices.h"
#include "shell/ProgramApplication.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

// No test may wait for a person: a modal window or file chooser that a test did not expect
// fails that test and is answered at once.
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
    prepareTestPaths();
    // The program's own application object: a fault that escapes a handler fails the test
    // through its message instead of ending the run.
    ProgramApplication app(argc, argv);
    installFontSubstitutions();
    // The program's own services stay reachable for the tests of them (installing nullptr).
    registerWidgetServices();
    const TestEnvironment environment;
    UnexpectedDialog unexpectedDialog;
    UnexpectedFileChooser unexpectedFileChooser;
    installDialogRunner(&unexpectedDialog);
    installFileChooser(&unexpectedFileChooser);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    installFileChooser(nullptr);
    installDialogRunner(nullptr);
    return result;
}
