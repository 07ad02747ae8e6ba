#pragma once

#include <QString>

// Why a file could not be written, as one sentence in plain words in the language of the
// texts loaded: the common system errors have words of their own ("There is no space left on
// the disk."); any other, or one the dictionary lacks, keeps the system's own text.
namespace WriteFailureReason {

// error: the system's error number (errno).
QString ofSystemError(int error);
// A folder, device or pipe of the target's name, which is never turned into a file.
QString notARegularFile();
// The folder, on a line of its own, in which a new file cannot be made: a file is replaced by a
// new one made beside it, so an old file the user may write is not enough.
QString folderRefusesNewFiles(const QString& folder);
// The first folder on the way to the file that is not there, on a line of its own.
QString missingFolder(const QString& folder);
// A link that another user may have put in a shared folder, which is not followed
// (WriteTarget), on a line of its own.
QString linkInSharedFolder(const QString& link);
// A file that a writer outside our hands (a printer engine) left short.
QString incomplete();
// The new file's name was given to something else while it was written (FileReplacement).
QString changedDuringWrite();

// How a failed write is told: the heading (the dictionary text of headingKey), the file's name
// on a line of its own, then the reason, if there is one.
QString message(const QString& headingKey, const QString& path, const QString& reason);

} // namespace WriteFailureReason
