/*
 * Maps the font families the windows name onto other families, so that text keeps a similar look
 * where the named fonts are absent.
 */
#include "core/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutions()
{
    const QStringList sans{QStringLiteral("Liberation Sans")};
    // These four sans families share one substitute.
    for (const char* family : {"Tahoma", "MS Sans Serif", "Helv", "Arial"})
        QFont::insertSubstitutions(QString::fromLatin1(family), sans);
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
}
