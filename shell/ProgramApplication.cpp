#include "shell/ProgramApplication.h"

#include "core/FaultMessage.h"

#include <csignal>

namespace {

void writePastTheLimitFails(int) {}

// Under a file-size limit the system ends a process at its first write past the limit, every
// window and a half-written temporary file with it. With the signal caught by a handler that
// does nothing, that write merely fails (EFBIG), as on a full disk, and each writer tells it as
// any failed write. Caught, not ignored: starting another program (a browser, a mail program)
// resets a caught signal to the system's default but passes an ignored one on. Before Qt starts,
// which may write files of its own already.
int& withFileSizeLimitCaught(int& argc)
{
    struct sigaction action {};
    action.sa_handler = writePastTheLimitFails;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
    return argc;
}

} // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(withFileSizeLimitCaught(argc), argv)
{
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& fault) {
        tellFault(fault);
        return false;
    }
}
