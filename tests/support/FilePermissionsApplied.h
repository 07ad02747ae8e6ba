#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

// While it lives, the calling thread meets file permissions as an ordinary user does, also when
// the tests run as root (as in CI): root's power to pass over them is set aside, and given back
// at the end. The thread keeps its user, so the files and folders it owns stay its own.
class FilePermissionsApplied
{
public:
    FilePermissionsApplied()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
        for (int word = 0; word < _LINUX_CAPABILITY_U32S_3; ++word)
            reduced[word] = saved_[word];
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        applied_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~FilePermissionsApplied()
    {
        if (applied_)
            syscall(SYS_capset, &header_, saved_);
    }
    FilePermissionsApplied(const FilePermissionsApplied&) = delete;
    FilePermissionsApplied& operator=(const FilePermissionsApplied&) = delete;

    bool applied() const { return applied_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3] = {};
    bool applied_ = false;
};
