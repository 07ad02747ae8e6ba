#pragma once

#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

// While it lives, this thread reaches files as the given user and group would, without root's
// rights over files: the thread's file-system identity (setfsuid, setfsgid), which only root
// can change. Where it cannot, unavailable says why and nothing changes.
class FileSystemIdentity
{
public:
    FileSystemIdentity(uid_t user, gid_t group)
    {
        if (::geteuid() != 0) {
            unavailable = QStringLiteral("only root can reach files as another user");
            return;
        }
        previousGroup_ = static_cast<gid_t>(::setfsgid(group));
        previousUser_ = static_cast<uid_t>(::setfsuid(user));
        // Both calls hand back the identity before them, whether they succeeded or not.
        if (static_cast<uid_t>(::setfsuid(user)) != user || static_cast<gid_t>(::setfsgid(group)) != group)
            unavailable = QStringLiteral("the file-system identity cannot be changed here");
    }
    ~FileSystemIdentity()
    {
        if (::geteuid() == 0) {
            ::setfsuid(previousUser_);
            ::setfsgid(previousGroup_);
        }
    }
    FileSystemIdentity(const FileSystemIdentity&) = delete;
    FileSystemIdentity& operator=(const FileSystemIdentity&) = delete;

    QString unavailable;

private:
    uid_t previousUser_ = 0;
    gid_t previousGroup_ = 0;
};
