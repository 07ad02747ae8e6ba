#include "windows/common/export/FileReplacement.h"

#include "windows/common/export/WriteFailureReason.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QByteArray systemName(const QString& path)
{
    return QFile::encodeName(path);
}

// A new file of a name not taken yet, never an existing one nor a link, with the permissions
// any new file of the user gets; -1 with errno set when none can be made.
int createBeside(const QString& target, QString& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = target + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36);
        const int descriptor = ::open(systemName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

} // namespace

FileReplacement::FileReplacement(const QString& target)
{
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile()) {
        fail(WriteFailureReason::notARegularFile());
        return;
    }
    // A read-only file says it is not to be changed, as it would to any other writer.
    if (existing.exists() && !existing.isWritable()) {
        fail(WriteFailureReason::ofSystemError(EACCES));
        return;
    }
    target_ = existing.exists() ? existing.canonicalFilePath() : existing.absoluteFilePath();
    QString path;
    descriptor_ = createBeside(target_, path);
    if (descriptor_ < 0) {
        fail(WriteFailureReason::ofSystemError(errno));
        return;
    }
    temporaryPath_ = path;
    struct stat old;
    if (existing.exists() && ::stat(systemName(target_).constData(), &old) == 0 && ::fchmod(descriptor_, old.st_mode & 07777) != 0)
        fail(WriteFailureReason::ofSystemError(errno));
}

FileReplacement::~FileReplacement()
{
    discard();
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
    // The usual cause still shows: the short file took the disk's last free block.
    struct statvfs disk;
    const bool diskFull = descriptor_ >= 0 && ::fstatvfs(descriptor_, &disk) == 0 && disk.f_bavail == 0;
    fail(diskFull ? WriteFailureReason::ofSystemError(ENOSPC) : WriteFailureReason::incomplete());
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
    if (::close(descriptor) != 0 || ::rename(systemName(temporaryPath_).constData(), systemName(target_).constData()) != 0) {
        fail(WriteFailureReason::ofSystemError(errno));
        return false;
    }
    temporaryPath_.clear();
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
    if (!temporaryPath_.isEmpty())
        ::unlink(systemName(temporaryPath_).constData());
    temporaryPath_.clear();
}
