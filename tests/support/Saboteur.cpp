/*
 * Stands between the program and the system calls that handle files. The linker's wrap option
 * sends a call such as open to __wrap_open, and __real_open reaches the system's own. The wrappers
 * ask Saboteur::Spoils, which records the call and decides by the plan of the living Saboteur; a
 * spoiled call reports failure with errno set, and others go through. With no Saboteur alive,
 * calls pass unchanged.
 */
#include "support/Saboteur.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <string>
#include <utility>

namespace solvarra {

bool Saboteur::Spoils(const char* call, const char* name) {
    if (!s_current) return false;
    s_current->m_name = name ? name : "";
    // The action is taken out before it runs, because its own file calls come back here and would
    // otherwise start it again. Those calls are recorded ahead of this one, so they count towards
    // the victim's number.
    if (s_current->m_before && s_current->m_beforeCall == call) std::exchange(s_current->m_before, {})();
    s_current->m_calls.emplace_back(call);
    int error = 0;
    if (s_current->m_everyCall.empty()) {
        // Calls are numbered from 0: with a victim of 2, the third call finds 3 - 1 == 2 and is
        // spoiled. The default of -1 matches no call, so such a saboteur only records.
        if (std::ssize(s_current->m_calls) - 1 != s_current->m_victim) return false;
        error = s_current->m_error;
    } else {
        // A call may be named with the file that it is about, as "read store.json".
        const std::string_view file = std::string_view(s_current->m_name).substr(s_current->m_name.rfind('/') + 1);
        // Only the last part of the path counts: a read of /tmp/a/store.json becomes "read
        // store.json". Without a slash, rfind gives npos, and npos + 1 is 0, which keeps the whole
        // name.
        const std::string onFile = file.empty() ? std::string() : std::string(call) + " " + std::string(file);
        const auto spoiled =
            std::ranges::find_if(s_current->m_everyCall, [&](const std::pair<std::string, int>& every) {
                return every.first == call || (!onFile.empty() && every.first == onFile);
            });
        // Only calls that match use up `m_times`. From 2 it falls to 1 and then 0, and the third
        // match goes through; -1 is never counted down.
        if (spoiled == s_current->m_everyCall.end() || s_current->m_times == 0) return false;
        if (s_current->m_times > 0) --s_current->m_times;
        error = spoiled->second;
    }
    // The process dies before the wrapper makes the real call, except for close, which has been
    // made by then.
    if (error == kKill) std::raise(SIGKILL);
    s_current->m_spoiledWith = error;
    // kNothing is no error number, so errno is left alone.
    if (error != kNothing) errno = error;
    return true;
}

std::size_t Saboteur::Shorten(std::size_t size) {
    // A write of 10000 bytes goes out as 4096, 4096 and 1808 if the caller carries on after each
    // short one.
    return s_current ? std::min<std::size_t>(size, 4096) : size;
}

}  // namespace solvarra

namespace {

// Uses fstat, which is not wrapped, so asking does not add a call to the record. A descriptor that
// fstat refuses counts as no folder.
bool IsFolder(int file) {
    struct stat status {};
    return ::fstat(file, &status) == 0 && S_ISDIR(status.st_mode);
}

/// The path that an open file was opened by, where a saboteur may be looking for it.
std::string NameOf(int file) {
    // Spares reads the lookup in /proc when nobody is watching.
    if (!solvarra::Saboteur::Watching()) return {};
    std::string name(4096, '\0');
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const ssize_t size = ::readlink(link.c_str(), name.data(), name.size());
    // readlink writes no terminator and returns the length, so the string is cut to that; its -1
    // on failure becomes an empty name.
    name.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    return name;
}

}  // namespace

extern "C" {

int __real_open(const char* path, int flags, ...);
int __real_openat(int folder, const char* path, int flags, ...);
ssize_t __real_write(int file, const void* data, std::size_t size);
ssize_t __real_read(int file, void* data, std::size_t size);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);
int __real_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);
int __real_flock(int file, int operation);
int __real_fstatat(int folder, const char* path, struct stat* status, int flags);

int __wrap_open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    // The caller passes a mode only along with O_CREAT; reading one that was not passed is
    // undefined.
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return solvarra::Saboteur::Spoils(flags & O_DIRECTORY ? "open folder" : "open") ? -1
                                                                                    : __real_open(path, flags, mode);
}

int __wrap_openat(int folder, const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return solvarra::Saboteur::Spoils(flags & O_DIRECTORY ? "open folder" : "open", path)
               ? -1
               : __real_openat(folder, path, flags, mode);
}

ssize_t __wrap_write(int file, const void* data, std::size_t size) {
    using solvarra::Saboteur;
    // DoesNothing tells of the latest spoiled call, so it has a meaning only after Spoils has said
    // yes.
    if (Saboteur::Spoils("write")) return Saboteur::DoesNothing() ? 0 : -1;
    return __real_write(file, data, Saboteur::Shorten(size));
}

ssize_t __wrap_read(int file, void* data, std::size_t size) {
    return solvarra::Saboteur::Spoils("read", NameOf(file).c_str()) ? -1 : __real_read(file, data, size);
}

int __wrap_fsync(int file) {
    // Folders have a name of their own here, so a test can fail the sync of a folder while that of
    // the file works.
    return solvarra::Saboteur::Spoils(IsFolder(file) ? "fsync folder" : "fsync") ? -1 : __real_fsync(file);
}

int __wrap_close(int file) {
    // The descriptor is released even by a close that fails.
    const int result = __real_close(file);
    // A spoiled close reports failure although the descriptor is gone, so the caller must not
    // close it again.
    return solvarra::Saboteur::Spoils("close") ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    return solvarra::Saboteur::Spoils("rename") ? -1 : __real_rename(from, to);
}

int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return solvarra::Saboteur::Spoils("rename") ? -1 : __real_renameat(fromFolder, from, toFolder, to);
}

int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    return solvarra::Saboteur::Spoils("rename") ? -1 : __real_renameat2(fromFolder, from, toFolder, to, flags);
}

int __wrap_fstatat(int folder, const char* path, struct stat* status, int flags) {
    return solvarra::Saboteur::Spoils("look") ? -1 : __real_fstatat(folder, path, status, flags);
}

int __wrap_flock(int file, int operation) {
    return solvarra::Saboteur::Spoils(IsFolder(file) ? "flock folder" : "flock") ? -1 : __real_flock(file, operation);
}

}  // extern "C"

// The standard library lists folders from a library of its own, which the linker does not lead here: this takes the
// place of the system's readdir for the whole program.
extern "C" dirent* readdir(DIR* folder) {
    using Readdir = dirent* (*)(DIR*);
    // Looked up once. RTLD_NEXT finds the next readdir after this one; a plain call by name would
    // come back here.
    static const auto real = reinterpret_cast<Readdir>(dlsym(RTLD_NEXT, "readdir"));
    // Null with errno set is how readdir reports an error; at the end of a folder it leaves errno
    // unchanged.
    return solvarra::Saboteur::Spoils("readdir") ? nullptr : real(folder);
}
