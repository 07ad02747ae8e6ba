#include "FuzzApplication.h"

#include "FuzzSupport.h"

#include <QApplication>

#include <filesystem>

namespace fuzz {

void ensureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a runtime folder: without one in the environment it would make one in the
    // system's temporary folder and leave it there.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::filesystem::path runtime = scratchFolder() / "runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    }
    static int argc = 1;
    static char name[] = "quendrix-fuzz";
    static char* argv[] = {name, nullptr};
    // never destroyed: ending Qt during the exit handlers leaves its font caches behind
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

} // namespace fuzz
