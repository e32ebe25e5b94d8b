#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <filesystem>
#include <functional>

#include "driver/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "platform/desktop/FileStore.h"

namespace solvarra {
namespace {

/// While one lives, it sees the system calls that write a file, and can spoil one. The linker leads them here.
class Saboteur {
public:
    static constexpr int kKill = -1;

    /// Call number `victim` fails with `error`, or the process dies just before it.
    explicit Saboteur(int victim = -1, int error = 0) : m_victim(victim), m_error(error) { s_current = this; }
    ~Saboteur() { s_current = nullptr; }

    const std::vector<std::string>& Calls() const { return m_calls; }

    static bool Spoils(const char* call) {
        if (!s_current) return false;
        s_current->m_calls.emplace_back(call);
        if (std::ssize(s_current->m_calls) - 1 != s_current->m_victim) return false;
        if (s_current->m_error == kKill) std::raise(SIGKILL);
        errno = s_current->m_error;
        return true;
    }

    /// Every write is a short one, so that a file can be cut off in its middle.
    static std::size_t Shorten(std::size_t size) { return s_current ? std::min<std::size_t>(size, 4096) : size; }

private:
    static inline Saboteur* s_current = nullptr;

    int m_victim;
    int m_error;
    std::vector<std::string> m_calls;
};

}  // namespace

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* data, std::size_t size);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return Saboteur::Spoils("open") ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int file, const void* data, std::size_t size) {
    return Saboteur::Spoils("write") ? -1 : __real_write(file, data, Saboteur::Shorten(size));
}

int __wrap_fsync(int file) {
    return Saboteur::Spoils("fsync") ? -1 : __real_fsync(file);
}

int __wrap_close(int file) {
    // The descriptor is released even by a close that fails.
    const int result = __real_close(file);
    return Saboteur::Spoils("close") ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    return Saboteur::Spoils("rename") ? -1 : __real_rename(from, to);
}

}  // extern "C"

namespace {

namespace fs = std::filesystem;

class SafeFileTest : public testing::Test {
protected:
    /// What writing the new save takes. Only this order survives a power cut, which no test can stage.
    const std::vector<std::string> kCalls = {"open",  "write",  "write", "write", "fsync",
                                             "close", "rename", "open",  "fsync", "close"};
    const int kRename = static_cast<int>(std::ranges::find(kCalls, "rename") - kCalls.begin());
    const std::string kOld = std::string(100, 'o');
    const std::string kNew = std::string(10'000, 'n');

    void SetUp() override { ASSERT_TRUE(Save(kOld)); }
    void TearDown() override { EXPECT_THAT(log.TakeLines(), testing::IsEmpty()); }

    bool Save(const std::string& text) {
        FileStore store(path);
        store.Set("SaveData", text);
        return store.Flush();
    }

    /// Also checks that whatever was left behind does not spoil the next, shorter save.
    void ExpectNextStartFinds(const std::string& text) {
        EXPECT_TRUE(FileStore(path).Get("SaveData") == text);
        EXPECT_TRUE(Save(kOld));
        EXPECT_EQ(FileStore(path).Get("SaveData"), kOld);
    }

    /// Saves in a process of its own, after `prepare`, and answers how that ended.
    int SaveInChild(const std::function<void()>& prepare) {
        const pid_t child = fork();
        if (child == 0) {
            prepare();
            _exit(Save(kNew) ? kSaved : log.Take().size() == 1 ? kFailedAndSaidSo : EXIT_FAILURE);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }

    static constexpr int kSaved = 10;
    static constexpr int kFailedAndSaidSo = 11;

    LogRecorder log;
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/store.json";
};

TEST_F(SafeFileTest, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    const Saboteur watcher;
    EXPECT_TRUE(Save(kNew));
    EXPECT_EQ(watcher.Calls(), kCalls);
}

TEST_F(SafeFileTest, AFailureOfAnyCallLeavesTheOldSaveOrTheNewOne) {
    for (const int error : {ENOSPC, EROFS, EIO, EINTR}) {
        for (int victim = 0; victim < std::ssize(kCalls); ++victim) {
            const std::string& call = kCalls[victim];
            SCOPED_TRACE(Format("call {0}, {1}, fails with {2}", victim, call, error));
            const bool saved = [&] {
                const Saboteur saboteur(victim, error);
                return Save(kNew);
            }();

            // What is closed has been synced already, and an interrupted write is taken up again.
            EXPECT_EQ(saved, call == "close" || (call == "write" && error == EINTR));
            EXPECT_EQ(log.Take().size(), saved ? 0U : 1U);
            EXPECT_FALSE(fs::exists(path + ".new"));
            ExpectNextStartFinds(saved || victim > kRename ? kNew : kOld);
        }
    }
}

TEST_F(SafeFileTest, AKillAtAnyCallLeavesTheOldSaveOrTheNewOne) {
    for (int victim = 0; victim < std::ssize(kCalls); ++victim) {
        SCOPED_TRACE(Format("killed at call {0}, {1}", victim, kCalls[victim]));
        std::optional<Saboteur> saboteur;
        EXPECT_EQ(SaveInChild([&] { saboteur.emplace(victim, Saboteur::kKill); }), -SIGKILL);
        ExpectNextStartFinds(victim > kRename ? kNew : kOld);
    }
}

TEST_F(SafeFileTest, RunningOutOfRoomInTheMiddleKeepsTheOldSave) {
    const auto limitFiles = [this] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit half{kNew.size() / 2, kNew.size() / 2};
        setrlimit(RLIMIT_FSIZE, &half);
    };
    EXPECT_EQ(SaveInChild(limitFiles), kFailedAndSaidSo);
    ExpectNextStartFinds(kOld);
}

TEST_F(SafeFileTest, AReadOnlyFolderKeepsTheOldSave) {
    constexpr uid_t kNobody = 65534;
    fs::permissions(path, fs::perms{0666});
    fs::permissions(folder.Path(), fs::perms{0555});
    // Root may write anywhere.
    const auto giveUpRoot = [] {
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(EXIT_FAILURE);
    };
    EXPECT_EQ(SaveInChild(giveUpRoot), kFailedAndSaidSo);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    ExpectNextStartFinds(kOld);
}

}  // namespace
}  // namespace solvarra
