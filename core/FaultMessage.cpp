#include "core/FaultMessage.h"

#include "core/DatabaseException.h"
#include "core/MessageSink.h"

#include <QString>

void tellFault(const std::exception& fault)
{
    const auto* database = dynamic_cast<const DatabaseException*>(&fault);
    MsgBox(database ? database->description() : QString::fromLocal8Bit(fault.what()), MessageIcon::Critical);
}

bool runTellingFaults(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& fault) {
        tellFault(fault);
        return false;
    }
}
