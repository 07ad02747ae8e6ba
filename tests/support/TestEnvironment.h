#pragma once

#include "core/MessageSink.h"

#include <QTemporaryDir>

// What every test program with Qt runs in, set up once by its main: settings and other per-user
// files in a folder of the program's own (ctest runs the programs side by side, and one damages
// its store on purpose), the program's organisation and name, and no message box that a test
// did not expect.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // Ends a copy of the test program that a test runs (a death test's child) at once, as the
    // program it stands for would end, with what the copy's environment made removed first: the
    // copy never returns to its main, which would remove it.
    [[noreturn]] static void endCopy(int exitCode);

private:
    // A message box that a test did not expect fails that test and is answered at once.
    class UnexpectedMessage final : public MessageSink
    {
    public:
        MessageAnswer show(const MessageRequest& request) override;
    };

    QTemporaryDir settingsFolder_;
    UnexpectedMessage unexpectedMessage_;
};

// Before the application object: per-user paths are the test ones, and the runtime folder (the
// single-instance lock's) is one of the program's own, which the programs it starts inherit and
// which goes when it ends: without one in the environment, Qt would make one in the system's
// temporary folder and leave it there.
void prepareTestPaths();
