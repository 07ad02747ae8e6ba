#pragma once

#include <QString>

// The text of a key in a key/text list such as "0|SI;1|English": pairs joined by ";",
// key and text by "|". Keys compare trimmed and without regard to case; the first
// matching pair wins and its text (up to a further "|") comes back untrimmed.
// No match, or a matching pair without "|", gives the empty text.
QString GetKeyValue(const QString& key, const QString& list);
