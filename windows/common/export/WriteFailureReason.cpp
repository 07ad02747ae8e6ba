/*
 * Builds the plain-word texts of a failed write from the loaded dictionary. Each reason is looked
 * up under a common key prefix. The reasons that name a folder or link add it on a line of its
 * own, with native separators. message() joins heading, file and reason. A system error with no
 * dictionary text falls back to the system's own wording.
 */
#include "windows/common/export/WriteFailureReason.h"

#include "core/ModuleApplication.h"

#include <QDir>

#include <cerrno>

namespace {

QString dictionaryText(const char* name)
{
    // A key is "frmselection.writefailure." followed by the short name, for example "nospace" for
    // ENOSPC.
    return oApplication().DictionaryRead(QStringLiteral("frmselection.writefailure.") + QLatin1String(name));
}

QString dictionaryTextNaming(const char* name, const QString& path)
{
    return dictionaryText(name) + QLatin1Char('\n') + QDir::toNativeSeparators(path);
}

} // namespace

namespace WriteFailureReason {

QString ofSystemError(int error)
{
    // EACCES and EPERM share one text; an error found nowhere in the table keeps the system text.
    static constexpr struct { int error; const char* name; } worded[] = {
        {ENOSPC, "nospace"},        {EDQUOT, "quota"},         {EACCES, "permission"},
        {EPERM, "permission"},      {EROFS, "readonly"},       {EIO, "ioerror"},
        {EFBIG, "toolarge"},        {ENOENT, "nofolder"},      {ENOTDIR, "notafolder"},
        {ENAMETOOLONG, "nametoolong"}, {ELOOP, "linkloop"},    {EISDIR, "isafolder"},
    };
    // The full stop makes the system text read as a sentence, like the dictionary ones.
    const QString systemText = qt_error_string(error) + QLatin1Char('.');
    for (const auto& entry : worded) {
        if (entry.error == error) {
            // A catalogue older than these texts has none.
            const QString text = dictionaryText(entry.name);
            return text.isEmpty() ? systemText : text;
        }
    }
    return systemText;
}

QString notARegularFile()
{
    return dictionaryText("notregular");
}

QString folderRefusesNewFiles(const QString& folder)
{
    return dictionaryTextNaming("foldernotwritable", folder);
}

QString missingFolder(const QString& folder)
{
    return dictionaryTextNaming("missingfolder", folder);
}

QString linkInSharedFolder(const QString& link)
{
    return dictionaryTextNaming("sharedlink", link);
}

QString incomplete()
{
    return dictionaryText("incomplete");
}

QString changedDuringWrite()
{
    return dictionaryText("changed");
}

QString message(const QString& headingKey, const QString& path, const QString& reason)
{
    const QString told = oApplication().DictionaryRead(headingKey) + QLatin1Char('\n') + QDir::toNativeSeparators(path);
    // When there is a reason, a blank line separates it from the file name.
    return reason.isEmpty() ? told : told + QStringLiteral("\n\n") + reason;
}

} // namespace WriteFailureReason
