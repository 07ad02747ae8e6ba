#include "FuzzApplication.h"

#include <QApplication>

namespace fuzz {

void ensureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quendrix-fuzz";
    static char* argv[] = {name, nullptr};
    // never destroyed: ending Qt during the exit handlers leaves its font caches behind
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

} // namespace fuzz
