#pragma once

#include "windows/common/export/WriteTarget.h"

#include <QByteArray>
#include <QString>

// A file replaced all or nothing: every file the program writes goes this way. The new
// contents go into a temporary file of a short name of its own in the target's folder (the
// same folder, so that the rename is atomic; a short name, so that a target of the longest
// name the system allows still has one), written by write() or by a writer handed
// descriptorPath(); commit() makes sure every byte is on the disk and only then renames the
// temporary file over the target, as long as its name still names that file. Whatever fails,
// the old file stays as it was and the temporary file is removed; a replacement dropped
// without a commit removes it too. Only a
// regular file is replaced (a folder, device or pipe of the target's name is refused). A link,
// or a chain of links, is followed to the file it names, which is written whether it exists or
// not (the link stays a link), except where WriteTarget refuses it: links that lead round in a
// circle, and another user's link in a shared folder. A replaced file keeps its permissions, and
// its owner and group as far as the system lets the user give them.
class FileReplacement
{
public:
    explicit FileReplacement(const QString& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // For a writer that opens a file by name itself (a printer engine): the temporary file's
    // own entry among the program's open files, which leads to that file and no other whatever
    // becomes of its name in the folder meanwhile. Empty once the replacement has failed or been
    // committed.
    QString descriptorPath() const;
    // What the temporary file holds, read back through its own descriptor: its size (-1 when
    // unknown), and up to count bytes from offset.
    qint64 size() const;
    QByteArray read(qint64 offset, qint64 count) const;
    bool failed() const { return failed_; }
    // Why the replacement failed, in plain words (WriteFailureReason).
    const QString& failure() const { return failure_; }

    void write(const QByteArray& bytes);
    // For a writer that cannot report its own errors and whose file came out short.
    void failAsIncomplete();
    // True when the target now holds every byte written.
    bool commit();

private:
    void fail(const QString& reason);
    // True while the temporary name in the folder names the file this replacement wrote.
    bool namesOwnFile() const;
    // Closes and removes the temporary file, if any.
    void discard();

    const WriteTarget target_;
    // In the target's folder.
    QByteArray temporaryName_;
    bool failed_ = false;
    QString failure_;
    int descriptor_ = -1;
};
