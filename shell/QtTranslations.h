#pragma once

#include <QString>

// Qt's own texts (the print and preview dialogs, the file chooser, the standard buttons) in
// the program's language ("it-IT", "de-DE", ...), from the translations installed with Qt.
// A language without them, or English, leaves Qt's English texts.
void useQtTranslations(const QString& language);
