#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>

// The file that a write under a name really lands in: the name with every link on the way
// followed, as the system follows links to open a file, and on to a name that does not exist yet
// (a link to a missing file makes that file). A name that ends in "/" names a folder, as it does
// for the system, and so never a file to write. Links that lead round in a circle are refused, and
// so is a link that the system's default protection would not follow, whatever the machine's own
// setting (fs.protected_symlinks): in a folder that everyone may write and whose sticky bit keeps
// each user to their own names, as /tmp, a link that belongs neither to the user nor to the
// folder's owner. Another user may have put it there to lead the write into a file of the user's.
// The folder is held open, so that what is made and renamed in it stays there whatever becomes
// of the names on the way.
class WriteTarget
{
public:
    explicit WriteTarget(const QString& name);
    ~WriteTarget();
    WriteTarget(const WriteTarget&) = delete;
    WriteTarget& operator=(const WriteTarget&) = delete;

    // True when nothing may be written there; refusal() then says why, in plain words
    // (WriteFailureReason), as far as the texts loaded have words for it.
    bool refused() const { return refused_; }
    const QString& refusal() const { return refusal_; }
    // The file's folder, open for the system's calls relative to it (openat, renameat), and its
    // name with every link resolved, for the system (empty for the root folder) and as the user
    // reads it.
    int folder() const { return folder_; }
    const QByteArray& folderName() const { return folderName_; }
    QString folderPath() const;
    // The file's own name in its folder.
    const QByteArray& fileName() const { return fileName_; }
    // What the name holds already: nothing for a new file.
    const std::optional<struct stat>& existing() const { return existing_; }
    // The file as the user reads its name.
    QString path() const;

private:
    void refuse(const QString& reason);
    // Goes on in the given folder, or refuses when it could not be opened.
    void enter(int folder, const QByteArray& name);

    int folder_ = -1;
    QByteArray folderName_;
    QByteArray fileName_;
    std::optional<struct stat> existing_;
    bool refused_ = false;
    QString refusal_;
};
