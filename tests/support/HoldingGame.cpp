/*
 * Has a second process hold a data folder, and sets up the lock files that a game may meet. The
 * child answers through a pipe with one byte, whether it got its hold, and then sleeps until it is
 * killed; the constructor waits for that byte, so the hold is settled when it returns.
 * LockFileWays pairs what is done before a game takes the folder with what is done while it holds
 * it. The remaining functions rewrite or date the lock file in place and read a folder's content
 * for comparison.
 */
#include "support/HoldingGame.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "platform/StoreWatch.h"
#include "platform/desktop/DataFolder.h"

namespace solvarra {

HoldingGame::HoldingGame(const std::string& folder)
    : HoldingGame([&folder] {
          // Held until the process is killed.
          auto* watch = new StoreWatch;
          // Never deleted, so no destructor gives the folder up while the process lives.
          new DataFolder(folder, *watch);
          return !watch->FolderInUse();
      }) {}

HoldingGame::HoldingGame(const std::function<bool()>& hold) {
    int ready[2];
    // Without a pipe no process is started, and Holds() stays false.
    if (::pipe(ready) != 0) return;
    // It lives until it is killed with this.
    m_process.emplace(
        [&]() -> int {
            ::close(ready[0]);
            const char holds = hold() ? 1 : 0;
            if (::write(ready[1], &holds, 1) != 1) ::_exit(EXIT_FAILURE);
            // pause returns after a signal handler has run, hence the loop.
            for (;;) ::pause();
        },
        ChildOptions{.limit = std::chrono::seconds(0)});
    ::close(ready[1]);
    // This process has closed its own writing end, so if the child dies without an answer, read
    // meets the end of the pipe and returns 0 instead of waiting for ever. That counts as not
    // holding.
    char holds = 0;
    m_holds = ::read(ready[0], &holds, 1) == 1 && holds == 1;
    ::close(ready[0]);
}

namespace {

// The mode is set by chmod because a new file's mode is cut by the umask. A group of -1 leaves the
// group as it is.
void MakeFile(const std::string& path, uid_t owner, mode_t mode) {
    std::ofstream(path) << "";
    (void)::chown(path.c_str(), owner, static_cast<gid_t>(-1));
    ::chmod(path.c_str(), mode);
}

void MakePipe(const std::string& path, uid_t owner, mode_t mode) {
    ::mkfifo(path.c_str(), mode);
    (void)::chown(path.c_str(), owner, static_cast<gid_t>(-1));
    ::chmod(path.c_str(), mode);
}

void MakeSocket(const std::string& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the array, which is zeroed above, so the path stays terminated; a longer
    // path is cut short. bind makes the file, and close leaves it there with nobody listening.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    (void)::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(socket);
}

}  // namespace

std::vector<LockFileWay> LockFileWays() {
    const auto nothing = [](const std::string&) {};
    const auto older = [](const std::string& lock, uid_t player) { MakeFile(lock, player, 0600); };
    // Ways that leave out the last value are not lockable.
    return {
        {"a lock file that an earlier start left", older, nothing, true},
        {"a link to /dev/null", [](const std::string& lock, uid_t) { ::symlink("/dev/null", lock.c_str()); }, nothing},
        {"a link to nowhere",
         [](const std::string& lock, uid_t) { ::symlink((lock + ".nowhere").c_str(), lock.c_str()); }, nothing},
        {"a socket", [](const std::string& lock, uid_t) { MakeSocket(lock); }, nothing},
        {"root's, at 0600", [](const std::string& lock, uid_t) { MakeFile(lock, 0, 0600); }, nothing},
        {"the player's own, at 000", [](const std::string& lock, uid_t player) { MakeFile(lock, player, 0); }, nothing},
        {"a pipe of root's, at 0444", [](const std::string& lock, uid_t) { MakePipe(lock, 0, 0444); }, nothing},
        {"the player's own pipe, at 0400", [](const std::string& lock, uid_t player) { MakePipe(lock, player, 0400); },
         nothing},
        {"deleted while the game runs", older, [](const std::string& lock) { ::unlink(lock.c_str()); }, true},
        {"replaced by a rename while the game runs", older,
         [](const std::string& lock) {
             // The rename gives the name to another file in one step, while a descriptor already
             // open, and a lock on it, stay with the old one.
             std::ofstream(lock + ".synced") << "";
             ::rename((lock + ".synced").c_str(), lock.c_str());
         },
         true},
    };
}

void RecordInLockFile(const std::string& folder, const std::string& text) {
    // Truncates the file rather than replacing it, so it remains the same file to a process that
    // has it open or locked.
    std::ofstream(folder + "/game.lock", std::ios::in | std::ios::out | std::ios::trunc) << text;
}

void StampLockFile(const std::string& folder, std::chrono::seconds age) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The access time comes first, then the time of the last write. Only whole seconds are taken
    // off: 60 seconds before 1000.5 is 940.5.
    const timespec stamps[] = {now, {now.tv_sec - age.count(), now.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder + "/game.lock").c_str(), stamps, 0), 0);
}

std::chrono::nanoseconds Uptime() {
    // Unlike CLOCK_MONOTONIC, this clock also counts the time that the computer was suspended.
    timespec up{};
    ::clock_gettime(CLOCK_BOOTTIME, &up);
    return std::chrono::seconds(up.tv_sec) + std::chrono::nanoseconds(up.tv_nsec);
}

std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Pipes and sockets are passed over, so no read can hang on them. A file that cannot be
        // read still gets an entry.
        if (entry.is_regular_file()) files[entry.path().string()] = ReadFile(entry.path()).value_or("unreadable");
    }
    return files;
}

}  // namespace solvarra
