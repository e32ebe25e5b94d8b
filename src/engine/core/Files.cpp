/*
 * Reads whole files through POSIX calls and reports how that went as an outcome. The path versions
 * all end in `ReadPlainFileAt`, which opens first, then checks the open descriptor and reads from
 * it, so the check and the read concern the same file even if the name is given to another in
 * between. An errno is stored before the descriptor is closed, since closing may change it.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>

namespace solvarra {
namespace {

ReadOutcome OutcomeOfOpen(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return ReadOutcome::Absent;
        // A link that is not followed; a socket.
        case ELOOP:
        case ENXIO:
        case EISDIR: return ReadOutcome::NotAFile;
        case EACCES:
        case EPERM: return ReadOutcome::NotPermitted;
        default: return ReadOutcome::Failed;
    }
}

}  // namespace

FileRead ReadPlainFile(const std::string& path, std::size_t limit, bool followLinks) {
    return ReadPlainFileAt(AT_FDCWD, path, limit, followLinks);
}

FileRead ReadPlainFileAt(int folder, const std::string& name, std::size_t limit, bool followLinks) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    int file = -1;
    // A signal can interrupt the open; that is no failure, so it is tried again.
    do {
        file = ::openat(folder, name.c_str(), flags, 0);
    } while (file < 0 && errno == EINTR);
    if (file < 0) return {OutcomeOfOpen(errno), {}, errno};

    FileRead read{ReadOutcome::Read, {}, 0};
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        read = {ReadOutcome::Failed, {}, errno};
    } else if (!S_ISREG(status.st_mode)) {
        read.outcome = ReadOutcome::NotAFile;
    } else if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        read.outcome = ReadOutcome::TooLarge;
    } else {
        try {
            // One byte more than may be taken, so that a file that grows past the limit is seen.
            const std::size_t most = limit < std::numeric_limits<std::size_t>::max() ? limit + 1 : limit;
            const auto size = static_cast<std::uintmax_t>(status.st_size);
            // The spare byte lets the end show as a read of 0 without growing the buffer: 100
            // bytes under a large limit get 101, fill 100 and are cut back to that. A reported
            // size of 0, as for files in /proc, starts with 1 byte and doubles as needed.
            read.content.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(size + 1, most)));
            std::size_t got = 0;
            while (true) {
                if (got == read.content.size()) {
                    if (got >= most) {
                        read = {ReadOutcome::TooLarge, {}, 0};
                        break;
                    }
                    read.content.resize(std::min(most, got * 2));
                }
                const ssize_t taken = ::read(file, read.content.data() + got, read.content.size() - got);
                if (taken < 0 && errno == EINTR) continue;
                if (taken < 0) {
                    read = {ReadOutcome::Failed, {}, errno};
                    break;
                }
                if (taken == 0) {
                    read.content.resize(got);
                    break;
                }
                got += static_cast<std::size_t>(taken);
            }
        } catch (const std::bad_alloc&) {
            // Caught here so that the descriptor is still closed below.
            read = {ReadOutcome::Failed, {}, ENOMEM};
        }
    }
    ::close(file);
    return read;
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t limit) {
    FileRead read = ReadPlainFile(path, limit);
    if (read.outcome != ReadOutcome::Read) return std::nullopt;
    // A plain return would copy the member.
    return std::move(read.content);
}

std::string ProgramFolder() {
    // Needs Linux's /proc; throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace solvarra
