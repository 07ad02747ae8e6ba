#include "windows/common/export/WriteTarget.h"

#include "windows/common/export/WriteFailureReason.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows in one name before it calls them a loop.
constexpr int mostLinksFollowed = 40;

// Made absolute without tidying "..": after a link, ".." is the parent of the folder the link
// leads to, which only the walk through the folders finds.
QByteArray absoluteName(const QString& path)
{
    return QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path);
}

// The names between the "/"s, empty ones left out.
QByteArrayList partsOf(const QByteArray& path)
{
    QByteArrayList parts = path.split('/');
    parts.removeAll(QByteArray());
    return parts;
}

// Everything before the last "/": empty for a name in the root folder.
QByteArray folderOf(const QByteArray& path)
{
    return path.left(path.lastIndexOf('/'));
}

QString shown(const QByteArray& path)
{
    return QFile::decodeName(path.isEmpty() ? QByteArray("/") : path);
}

int openRoot()
{
    return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// A folder found in the folder; never a link put in its place meanwhile.
int openFolder(int folder, const QByteArray& name)
{
    return ::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The user as the system knows them when it checks a file: the file-system user ID, the
// effective one unless set on its own. A change to an ID that cannot be valid changes nothing
// and hands back the current one.
uid_t fileSystemUser()
{
    return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
}

// As the system decides with its default protection of shared folders: in a folder that
// everyone may write and whose sticky bit keeps each user to their own names, a link is followed
// only when it belongs to the user or to the folder's owner.
bool followedByDefault(int folder, const struct stat& link)
{
    struct stat place;
    if (::fstat(folder, &place) != 0)
        return false;
    const bool shared = (place.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == fileSystemUser() || link.st_uid == place.st_uid;
}

// What the link names; nullopt with errno set when it cannot be read whole.
std::optional<QByteArray> linkText(int folder, const QByteArray& link)
{
    char text[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, link.constData(), text, sizeof text);
    if (length < 0)
        return std::nullopt;
    if (static_cast<size_t>(length) == sizeof text) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return QByteArray(text, length);
}

} // namespace

WriteTarget::WriteTarget(const QString& name)
{
    enter(openRoot(), QByteArray());
    const QByteArray absolute = absoluteName(name);
    QByteArrayList ahead = partsOf(absolute);
    // As for the system: a last name followed by "/" (also in a link's text) must be a folder.
    bool endsInFolder = absolute.endsWith('/');
    int linksFollowed = 0;
    while (!refused_ && !ahead.isEmpty()) {
        const QByteArray part = ahead.takeFirst();
        if (part == ".")
            continue;
        if (part == "..") {
            enter(openFolder(folder_, part), folderOf(folderName_));
            continue;
        }
        const QByteArray named = folderName_ + '/' + part;
        struct stat status;
        if (::fstatat(folder_, part.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Nothing of that name: a new file at the end of the way, a missing folder before it.
            if (errno == ENOENT && ahead.isEmpty() && endsInFolder)
                refuse(WriteFailureReason::ofSystemError(EISDIR));
            else if (errno == ENOENT && ahead.isEmpty())
                fileName_ = part;
            else if (errno == ENOENT)
                refuse(WriteFailureReason::missingFolder(shown(named)));
            else
                refuse(WriteFailureReason::ofSystemError(errno));
            return;
        }
        if (S_ISLNK(status.st_mode)) {
            if (++linksFollowed > mostLinksFollowed) {
                refuse(WriteFailureReason::ofSystemError(ELOOP));
                return;
            }
            if (!followedByDefault(folder_, status)) {
                refuse(WriteFailureReason::linkInSharedFolder(shown(named)));
                return;
            }
            const std::optional<QByteArray> text = linkText(folder_, part);
            if (!text) {
                refuse(WriteFailureReason::ofSystemError(errno));
                return;
            }
            if (text->startsWith('/'))
                enter(openRoot(), QByteArray());
            if (ahead.isEmpty() && text->endsWith('/'))
                endsInFolder = true;
            ahead = partsOf(*text) + ahead;
            continue;
        }
        if (ahead.isEmpty() && endsInFolder && !S_ISDIR(status.st_mode)) {
            refuse(WriteFailureReason::ofSystemError(EISDIR));
            return;
        }
        if (ahead.isEmpty()) {
            fileName_ = part;
            existing_ = status;
            return;
        }
        if (!S_ISDIR(status.st_mode)) {
            refuse(WriteFailureReason::ofSystemError(ENOTDIR));
            return;
        }
        enter(openFolder(folder_, part), named);
    }
    // The name ends in a folder ("/", "..").
    if (!refused_)
        refuse(WriteFailureReason::notARegularFile());
}

WriteTarget::~WriteTarget()
{
    if (folder_ >= 0)
        ::close(folder_);
}

QString WriteTarget::folderPath() const
{
    return shown(folderName_);
}

QString WriteTarget::path() const
{
    return QFile::decodeName(folderName_ + '/' + fileName_);
}

void WriteTarget::refuse(const QString& reason)
{
    refused_ = true;
    refusal_ = reason;
}

void WriteTarget::enter(int folder, const QByteArray& name)
{
    if (folder < 0) {
        refuse(WriteFailureReason::ofSystemError(errno));
        return;
    }
    if (folder_ >= 0)
        ::close(folder_);
    folder_ = folder;
    folderName_ = name;
}
