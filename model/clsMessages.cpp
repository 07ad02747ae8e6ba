/*
 * Appends messages to a list, turning their arguments into texts at once, and gives 1-based access
 * that raises on a bad position.
 */
#include "model/clsMessages.h"

#include <QStringList>

#include <string>

namespace {

QString argumentText(const Variant& argument)
{
    return argument.isNull() ? QString() : argument.toText();
}

} // namespace

clsMessage& clsMessages::add(const QString& Name, const QString& target, const QList<Variant>& arguments)
{
    QStringList texts;
    for (const Variant& argument : arguments)
        texts.append(argumentText(argument));
    clsMessage* message = messages_.add();
    // Clears any stored text, so Description builds the text from the format, or from the fault
    // text when the format is empty.
    message->setDescription(QString());
    message->Format(target, texts);
    message->setName(Name);
    return *message;
}

clsMessage& clsMessages::Item(int position) const
{
    clsMessage* message = messages_.item(position);
    if (!message)
        throw CollectionError("Message " + std::to_string(position) + " is outside the list of "
                              + std::to_string(Count()) + ".");
    return *message;
}
