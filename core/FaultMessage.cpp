#include "core/FaultMessage.h"

#include "core/DatabaseException.h"
#include "core/MessageSink.h"
#include "core/TextNumbers.h"

#include <QString>

void tellFault(const std::exception& fault)
{
    // A database's description may quote its SQL, whose numbers are no reading for the user; any
    // other fault speaks the property library's or the program's words, numbers in C notation.
    const auto* database = dynamic_cast<const DatabaseException*>(&fault);
    MsgBox(database ? database->description() : withUserDecimalSeparator(QString::fromLocal8Bit(fault.what())),
           MessageIcon::Critical);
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
