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

// Before the application object: per-user paths are the test ones.
void prepareTestPaths();
