#pragma once

#include <QString>

// Texts the exports and the copy hand to a spreadsheet are data: a spreadsheet must not
// evaluate a model name as a formula. A text starting with "=", "+", "-", "@", a tab or a CR
// gets a leading apostrophe, so that it opens or pastes as the text it is; any other text
// stays as it is.
QString keptAsSpreadsheetText(const QString& text);
