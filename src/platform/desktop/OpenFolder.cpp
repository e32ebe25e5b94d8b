#include "platform/desktop/OpenFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace solvarra {

std::optional<FileIdentity> IdentityOf(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

Descriptor::Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        Close();
        m_number = std::exchange(other.m_number, -1);
    }
    return *this;
}

void Descriptor::Close() {
    if (m_number >= 0) ::close(m_number);
    m_number = -1;
}

OpenFolder OpenFolder::At(const std::string& path) {
    OpenFolder opened;
    opened.m_folder = Descriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    // A folder that may be written but not read still takes files by their names.
    if (!opened.IsOpen() && errno == EACCES) {
        opened.m_folder = Descriptor(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
    }
    return opened;
}

FileRead OpenFolder::Read(const std::string& name, std::size_t limit, bool followLinks) const {
    return ReadPlainFileAt(Number(), name, limit, followLinks);
}

std::optional<FoundFile> OpenFolder::Look(const std::string& name) const {
    struct stat status {};
    if (::fstatat(Number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return FoundFile{{status.st_dev, status.st_ino}, S_ISDIR(status.st_mode), S_ISREG(status.st_mode)};
}

bool OpenFolder::MayRead(const std::string& name) const {
    return ::faccessat(Number(), name.c_str(), R_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

int OpenFolder::Rename(const std::string& from, const std::string& to, bool replace) const {
    if (replace) return ::renameat(Number(), from.c_str(), Number(), to.c_str()) == 0 ? 0 : errno;
    if (::renameat2(Number(), from.c_str(), Number(), to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that does not take the flag: a second name, which cannot replace anything, then the first goes.
    if (::linkat(Number(), from.c_str(), Number(), to.c_str(), 0) != 0) return errno;
    return ::unlinkat(Number(), from.c_str(), 0) == 0 ? 0 : errno;
}

int OpenFolder::Remove(const std::string& name) const {
    return ::unlinkat(Number(), name.c_str(), 0) == 0 ? 0 : errno;
}

std::vector<std::string> OpenFolder::List(int& error) const {
    error = 0;
    std::vector<std::string> names;
    // A listing of its own, from the folder's start, which the folder's descriptor does not share.
    const int listed = ::openat(Number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        error = errno;
        if (listed >= 0) ::close(listed);
        return names;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(entries);
        if (!entry) {
            error = errno;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(entries);
    return names;
}

bool OpenFolder::Sync() const {
    return ::fsync(Number()) == 0;
}

std::optional<struct statx> StatusNow(int folder, const char* name, int flags, unsigned mask) {
    struct statx status {};
    if (::statx(folder, name, flags | AT_STATX_FORCE_SYNC, mask, &status) != 0) return std::nullopt;
    return status;
}

FileIdentity IdentityOf(const struct statx& status) {
    return {makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino};
}

std::chrono::nanoseconds TimeOf(const struct statx_timestamp& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::optional<FileIdentity> OpenFolder::Identity() const {
    const std::optional<struct statx> status = StatusNow(Number(), "", AT_EMPTY_PATH, STATX_INO);
    if (!status) return std::nullopt;
    return IdentityOf(*status);
}

bool OpenFolder::IsSeenThroughAView() const {
    constexpr decltype(statfs::f_type) kUserSpace = 0x65735546;
    struct statfs system {};
    return ::fstatfs(Number(), &system) == 0 && system.f_type == kUserSpace;
}

bool OpenFolder::IsRemoved() const {
    const std::optional<struct statx> status = StatusNow(Number(), "", AT_EMPTY_PATH, STATX_INO | STATX_NLINK);
    if (!status) {
        // A view that follows the folder's path finds nothing there any more.
        return errno == ENOENT || errno == ESTALE;
    }
    if (status->stx_nlink == 0) return true;
    // Some file systems count no links of a folder; the system names a removed one so, as a player may name one too.
    // A folder that the name stands for is no removed one.
    const std::string where = Where();
    if (!where.ends_with(" (deleted)")) return false;
    struct stat named {};
    return ::stat(where.c_str(), &named) != 0 || FileIdentity{named.st_dev, named.st_ino} != IdentityOf(*status);
}

std::string OpenFolder::Where() const {
    std::error_code error;
    std::string where = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(Number()), error).string();
    return error ? std::string() : where;
}

}  // namespace solvarra
