/*
 * Creates an entry whose key and name are both Name, indexed one past the current count.
 */
#include "core/clsDictionary.h"

clsDictionaryEntry* clsDictionary::add(const QString& Name)
{
    auto entry = std::make_shared<clsDictionaryEntry>();
    entry->setKey(Name);
    entry->setName(Name);
    entry->setIndex(Count() + 1);
    return entries_.add(std::move(entry), Name);
}
