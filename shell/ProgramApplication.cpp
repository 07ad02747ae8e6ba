#include "shell/ProgramApplication.h"

#include "core/FaultMessage.h"

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv)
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
