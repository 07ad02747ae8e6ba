/*
 * Finds a key's text in a ";"-joined list of key|text pairs by scanning it in order.
 */
#include "core/KeyTextList.h"

#include <QStringList>

QString GetKeyValue(const QString& key, const QString& list)
{
    const QString wanted = key.trimmed().toLower();
    for (const QString& pair : list.split(QLatin1Char(';'))) {
        // Empty pieces from a doubled or trailing ";" are skipped.
        if (pair.isEmpty())
            continue;
        const QStringList pieces = pair.split(QLatin1Char('|'));
        if (pieces.front().trimmed().toLower() == wanted)
            return pieces.size() > 1 ? pieces.at(1) : QString();
    }
    return QString();
}
