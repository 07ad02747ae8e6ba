#pragma once

#include "core/KeyedCollection.h"
#include "model/Variant.h"
#include "model/clsMessage.h"

#include <QList>
#include <QString>

// An ordered list of messages without keys; the same message may appear twice.
class clsMessages
{
public:
    // The arguments become texts now (numbers in the user's notation; Null and Empty
    // as empty texts), so a later change of locale does not alter them.
    clsMessage& add(const QString& Name, const QString& target, const QList<Variant>& arguments = {});

    // The message at a 1-based position; outside 1..Count raises CollectionError.
    clsMessage& Item(int position) const;

    void Clear() { messages_.clear(); }
    int Count() const { return messages_.count(); }

    auto begin() const { return messages_.begin(); }
    auto end() const { return messages_.end(); }

private:
    KeyedCollection<clsMessage> messages_;
};
