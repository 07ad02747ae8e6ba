#include "bench/support/ProgramCatalogue.h"

#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

class NoWindows : public StartupWindows
{
public:
    void showSplash() override {}
    void showMainWindow() override {}
};

class StandardErrorSink : public MessageSink
{
public:
    MessageAnswer show(const MessageRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return MessageAnswer::Ok;
    }
};

} // namespace

void connectProgramCatalogue()
{
    static int argc = 1;
    static char name[] = "quendrix";
    static char* argv[] = {name, nullptr};
#ifdef QUENDRIX_BENCH_DRAWS
    // Benchmarks that draw need the fonts of a GUI application.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
#else
    // The engine runs without a GUI, as in a tool or a service.
    static QCoreApplication application(argc, argv);
#endif
    static StandardErrorSink sink;
    static QTemporaryDir lockFolder;
    static const bool started = [] {
        installMessageSink(&sink);
        const QString folder = QStringLiteral(QUENDRIX_PROGRAM_DIR);
        overrideProgramFolder(folder);
        QDir::setCurrent(folder);
        NoWindows windows;
        const bool open = Main(windows, lockFolder.filePath(QStringLiteral("quendrix.lock"))) == StartOutcome::Started;
        // Registered after everything the connection made, so it runs first at exit.
        std::atexit(releaseDatabase);
        return open;
    }();
    if (!started)
        throw std::runtime_error("the program catalogue cannot be opened");
}
