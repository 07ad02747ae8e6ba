/*
 * Prefixes an apostrophe to texts a spreadsheet would otherwise read as formulas.
 */
#include "windows/common/export/SpreadsheetText.h"

QString keptAsSpreadsheetText(const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? '\'' + text : text;
}
