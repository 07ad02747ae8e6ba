/*
 * Keeps one creator function per window kind; create calls the one registered for the kind, or
 * returns nullptr when none is.
 */
#include "shell/SelectionWindowFactory.h"

void SelectionWindowFactory::registerKind(qint32 kind, Creator creator)
{
    // QHash::insert replaces any creator already registered for the same kind.
    creators_.insert(kind, std::move(creator));
}

SelectionWindow* SelectionWindowFactory::create(qint32 kind, MainWindowServices& services) const
{
    const auto found = creators_.constFind(kind);
    return found == creators_.constEnd() ? nullptr : (*found)(services);
}
