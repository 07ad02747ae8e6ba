#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/mount.h>
#include <sys/resource.h>

// A folder on a small file system of its own, which fill() makes full: writing there fails
// with "no space left on device", as on a full disk. Mounting needs the right to (root); where
// it is not allowed, unavailable says why and the test skips.
class FullDisk
{
public:
    FullDisk()
    {
        if (::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
            unavailable = QStringLiteral("a small file system cannot be mounted here: ") + qt_error_string(errno);
    }
    ~FullDisk()
    {
        if (unavailable.isEmpty())
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString filePath(const QString& name) const { return folder_.filePath(name); }
    // The files there, the filler left out.
    QStringList files() const
    {
        QStringList names = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }
    // Takes the space that is left; the files already there stay as they are.
    void fill() const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    QString unavailable;

private:
    QTemporaryDir folder_;
};

// While it lives, no file of the process grows beyond the given size: a write past it fails
// with "file too large", as a device that stops taking bytes half way, in a process started as
// the program starts (ProgramApplication), which the system would otherwise end. Needs no
// privileges.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};
