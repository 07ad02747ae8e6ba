#pragma once

#include <QString>

// The property library and the program's fixed texts write the numbers of a sentence in C
// notation ("temperature 100.15 K is below the triple point"), whatever the desktop. Where the
// program shows such a sentence, its numbers read as the user writes them: the decimal point
// of a number standing on its own becomes the user's decimal separator. A point that belongs
// to a name, a file or a version ("R32.json", "v1.2", "1.2.3") stays.
QString withUserDecimalSeparator(const QString& text);
