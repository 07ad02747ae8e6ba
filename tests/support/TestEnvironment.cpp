/*
 * Isolates each test program from the user's real files. Per-user settings go to a temporary
 * folder, the runtime folder is private to the run, and a message box no test expected is caught.
 * The constructor's folder and sink stay installed until the destructor, and endCopy removes both
 * folders itself because it exits without unwinding.
 */
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Lets the static endCopy find the live environment's settings folder; it is null outside that
// object's lifetime.
const TestEnvironment* current = nullptr;

QTemporaryDir& runtimeFolder()
{
    // A function-local static, so prepareTestPaths and endCopy share one folder, made on first
    // use; QTemporaryDir fills in the XXXXXX part.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quendrix-test-runtime-XXXXXX"));
    return folder;
}

} // namespace

void prepareTestPaths()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder().path()));
}

TestEnvironment::TestEnvironment()
{
    // Both formats are redirected, so settings land in this folder whichever format the program
    // opens.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Holmvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    installMessageSink(&unexpectedMessage_);
    current = this;
}

TestEnvironment::~TestEnvironment()
{
    current = nullptr;
    installMessageSink(nullptr);
}

void TestEnvironment::endCopy(int exitCode)
{
    if (current)
        QDir(current->settingsFolder_.path()).removeRecursively();
    QDir(runtimeFolder().path()).removeRecursively();
    // _Exit runs no destructors, which is why both folders are removed by hand just before it.
    std::_Exit(exitCode);
}

MessageAnswer TestEnvironment::UnexpectedMessage::show(const MessageRequest& request)
{
    ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
    return MessageAnswer::Cancel;
}
