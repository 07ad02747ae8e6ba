#include "windows/common/export/FileReplacement.h"

#include "windows/common/export/WriteFailureReason.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// A new file of a short name not taken yet in the folder, never an existing one nor a link,
// with the permissions any new file of the user gets, open for reading too (a check of what a
// writer left in it reads it back), and its name; -1 with errno set when none can be made (the
// name is then left as it was).
int createIn(int folder, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = ".quendrix-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int descriptor
            = ::openat(folder, candidate.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            name = candidate;
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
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

FileReplacement::FileReplacement(const QString& target) : target_(target)
{
    if (target_.refused()) {
        fail(target_.refusal());
        return;
    }
    const std::optional<struct stat>& old = target_.existing();
    if (old && !S_ISREG(old->st_mode)) {
        fail(WriteFailureReason::notARegularFile());
        return;
    }
    // A read-only file says it is not to be changed, as it would to any other writer.
    if (old && ::faccessat(target_.folder(), target_.fileName().constData(), W_OK, AT_EACCESS) != 0) {
        fail(WriteFailureReason::ofSystemError(errno));
        return;
    }
    descriptor_ = createIn(target_.folder(), temporaryName_);
    if (descriptor_ < 0) {
        const int error = errno;
        fail(refusedByFolder(error) ? WriteFailureReason::folderRefusesNewFiles(target_.folderPath())
                                    : WriteFailureReason::ofSystemError(error));
        return;
    }
    if (old && !takeOverFrom(*old, descriptor_))
        fail(WriteFailureReason::ofSystemError(errno));
}

FileReplacement::~FileReplacement()
{
    discard();
}

QString FileReplacement::descriptorPath() const
{
    return descriptor_ < 0 ? QString() : QStringLiteral("/proc/self/fd/") + QString::number(descriptor_);
}

qint64 FileReplacement::size() const
{
    struct stat status;
    return descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0 ? status.st_size : -1;
}

QByteArray FileReplacement::read(qint64 offset, qint64 count) const
{
    QByteArray bytes(std::max<qint64>(count, 0), Qt::Uninitialized);
    qint64 done = 0;
    while (descriptor_ >= 0 && offset >= 0 && done < count) {
        const ssize_t got = ::pread(descriptor_, bytes.data() + done, static_cast<size_t>(count - done), offset + done);
        if (got > 0)
            done += got;
        else if (got == 0 || errno != EINTR)
            break;
    }
    bytes.truncate(done);
    return bytes;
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
    // In a folder where others may remove and make files, the temporary name may have been
    // swapped meanwhile: what it names now is renamed over the target only when it is still the
    // file written here, and what is not the program's own is neither renamed nor removed.
    if (!namesOwnFile()) {
        temporaryName_.clear();
        fail(WriteFailureReason::changedDuringWrite());
        return false;
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    const int folder = target_.folder();
    if (::close(descriptor) != 0
        || ::renameat(folder, temporaryName_.constData(), folder, target_.fileName().constData()) != 0) {
        fail(WriteFailureReason::ofSystemError(errno));
        return false;
    }
    temporaryName_.clear();
    return true;
}

bool FileReplacement::namesOwnFile() const
{
    struct stat own;
    struct stat named;
    return ::fstat(descriptor_, &own) == 0
           && ::fstatat(target_.folder(), temporaryName_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && own.st_dev == named.st_dev && own.st_ino == named.st_ino;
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
        ::unlinkat(target_.folder(), temporaryName_.constData(), 0);
    temporaryName_.clear();
}
