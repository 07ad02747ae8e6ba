#include "windows/common/export/FileReplacement.h"

#include "windows/common/export/WriteFailureReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows in one path before it calls them a loop.
constexpr int mostLinksFollowed = 40;

// Made absolute without tidying "..": after a link, ".." is the parent of the folder the link
// leads to, which only the system knows.
QByteArray absoluteName(const QString& path)
{
    return QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path);
}

// Everything before the last "/": empty for a name in the root folder.
QByteArray folderOf(const QByteArray& path)
{
    return path.left(path.lastIndexOf('/'));
}

// The name a path leads to with every link followed, as the system follows links to read a
// file, but on to a name that does not exist yet as well: a link to a missing file writes that
// file. The folders on the way are left to the system. nullopt when the links lead round in a
// circle.
std::optional<QByteArray> followLinks(QByteArray path)
{
    for (int followed = 0; followed <= mostLinksFollowed; ++followed) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        // Not a link, or nothing there: the name itself is written.
        if (length < 0)
            return path;
        const QByteArray named(target, length);
        path = named.startsWith('/') ? named : folderOf(path) + '/' + named;
    }
    return std::nullopt;
}

// A new file of a short name not taken yet in the folder, never an existing one nor a link,
// with the permissions any new file of the user gets, and its name; -1 with errno set when none
// can be made (the name is then left as it was).
int createIn(const QByteArray& folder, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = folder + "/.quendrix-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int descriptor = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            name = candidate;
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// The folder as the user knows it: the links and ".." that led there resolved.
QString shownFolder(const QByteArray& folder)
{
    const QString name = QFile::decodeName(folder.isEmpty() ? QByteArray("/") : folder);
    const QString canonical = QFileInfo(name).canonicalFilePath();
    return canonical.isEmpty() ? name : canonical;
}

// The user may write the old file, yet not make the new one beside it.
bool refusedByFolder(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// The old file's permissions, and its owner and group where the system lets the user give them;
// false when the permissions cannot be kept.
bool takeOverFrom(const struct stat& old, int descriptor)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0 && ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Only root gives a file away, and a user keeps a group only as one of its members:
        // the file is then the user's own, as any file the user makes, and that is no failure.
    }
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    return ::fchmod(descriptor, old.st_mode & 07777) == 0;
}

// Why a file that a writer left short is short, as far as it shows: the file took the disk's
// last free block, or it reached the largest size the system allows the user; 0 when neither.
int shortFileCause(int descriptor)
{
    struct statvfs disk;
    if (::fstatvfs(descriptor, &disk) == 0 && disk.f_bavail == 0)
        return ENOSPC;
    struct stat file;
    rlimit limit;
    if (::fstat(descriptor, &file) == 0 && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && static_cast<rlim_t>(file.st_size) >= limit.rlim_cur)
        return EFBIG;
    return 0;
}

} // namespace

FileReplacement::FileReplacement(const QString& target)
{
    const std::optional<QByteArray> followed = followLinks(absoluteName(target));
    if (!followed) {
        fail(WriteFailureReason::ofSystemError(ELOOP));
        return;
    }
    target_ = *followed;
    struct stat old;
    const bool replacing = ::stat(target_.constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        fail(WriteFailureReason::notARegularFile());
        return;
    }
    // A read-only file says it is not to be changed, as it would to any other writer.
    if (replacing && ::faccessat(AT_FDCWD, target_.constData(), W_OK, AT_EACCESS) != 0) {
        fail(WriteFailureReason::ofSystemError(errno));
        return;
    }
    const QByteArray folder = folderOf(target_);
    descriptor_ = createIn(folder, temporaryName_);
    if (descriptor_ < 0) {
        const int error = errno;
        fail(refusedByFolder(error) ? WriteFailureReason::folderRefusesNewFiles(shownFolder(folder))
                                    : WriteFailureReason::ofSystemError(error));
        return;
    }
    if (replacing && !takeOverFrom(old, descriptor_))
        fail(WriteFailureReason::ofSystemError(errno));
}

FileReplacement::~FileReplacement()
{
    discard();
}

QString FileReplacement::temporaryPath() const
{
    return QFile::decodeName(temporaryName_);
}

void FileReplacement::write(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (descriptor_ >= 0 && done < bytes.size()) {
        const ssize_t written = ::write(descriptor_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno != EINTR)
            fail(WriteFailureReason::ofSystemError(errno));
        else if (written > 0)
            done += written;
    }
}

void FileReplacement::failAsIncomplete()
{
    const int cause = descriptor_ >= 0 ? shortFileCause(descriptor_) : 0;
    fail(cause != 0 ? WriteFailureReason::ofSystemError(cause) : WriteFailureReason::incomplete());
}

bool FileReplacement::commit()
{
    if (descriptor_ < 0)
        return false;
    // A disk may take the bytes into its cache and fail to store them later: only the sync
    // tells, and only a file known to be stored replaces the old one.
    if (::fsync(descriptor_) != 0) {
        fail(WriteFailureReason::ofSystemError(errno));
        return false;
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0 || ::rename(temporaryName_.constData(), target_.constData()) != 0) {
        fail(WriteFailureReason::ofSystemError(errno));
        return false;
    }
    temporaryName_.clear();
    return true;
}

void FileReplacement::fail(const QString& reason)
{
    if (!failed_)
        failure_ = reason;
    failed_ = true;
    discard();
}

void FileReplacement::discard()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporaryName_.isEmpty())
        ::unlink(temporaryName_.constData());
    temporaryName_.clear();
}
