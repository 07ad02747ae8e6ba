/*
 * Keeps an optional replacement for the executable's folder in a function-local static, which
 * programFolder consults before asking QCoreApplication. It also resolves a path one element at a
 * time against the disk when the case of its letters differs.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& overridden()
{
    static QString folder;
    return folder;
}
}

QString programFolder()
{
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath();
}

void overrideProgramFolder(const QString& folder)
{
    QString cleaned = folder;
    // Trailing separators are removed, but a lone "/" stays as the root.
    while (cleaned.size() > 1 && (cleaned.endsWith('/') || cleaned.endsWith('\\')))
        cleaned.chop(1);
    overridden() = cleaned;
}

QString findPathIgnoringCase(const QString& path)
{
    QString normalized = path;
    normalized.replace('\\', '/');
    if (normalized.isEmpty())
        return QString();
    if (QFileInfo::exists(normalized))
        return normalized;

    // The walk starts at the root or at "."; for a relative path the first match replaces ".", so
    // the result has no "./" prefix. For each element an exact name is taken first, else the first
    // entry in entryList's order that matches ignoring case, so "data\R407c.DB" can resolve to
    // "Data/R407C.db".
    const bool absolute = normalized.startsWith('/');
    const QStringList elements = normalized.split('/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString& element : elements) {
        const QDir dir(current);
        QString match;
        if (element == "." || element == "..") {
            match = element;
        } else if (dir.exists(element)) {
            match = element;
        } else {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(element, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
            }
        }
        if (match.isEmpty())
            return QString();
        current = (current == "/") ? "/" + match : (current == "." && !absolute ? match : current + "/" + match);
    }
    return current;
}
