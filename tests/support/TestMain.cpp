#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace solvarra {
namespace {

using Clock = std::chrono::steady_clock;

/// The tests of the data folder, its stores and their files: a fault there can leave one waiting on the system for
/// ever, on a pipe, a lock or a write that takes nothing.
constexpr std::string_view kLimitedFolders[] = {"tests/platform/"};
// Far above what any of them takes, also where every sync waits behind a disk that is busy writing a build out.
#ifdef SOLVARRA_SANITIZE
constexpr std::chrono::seconds kLimit{180};
#else
constexpr std::chrono::seconds kLimit{60};
#endif
constexpr int kOutOfTime = 3;

/// Watches the running test from a thread of its own, and ends the run naming the test once it is out of time. A
/// process forked by a test has no watch; its owner limits it.
class Watch {
public:
    Watch() {
        std::thread([this] { Run(); }).detach();
    }

    void Start(std::string test) {
        const std::scoped_lock lock(m_mutex);
        m_test = std::move(test);
        m_deadline = Clock::now() + kLimit;
        m_changed.notify_one();
    }
    void Stop() {
        const std::scoped_lock lock(m_mutex);
        m_deadline.reset();
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            if (!m_deadline) {
                m_changed.wait(lock);
            } else if (Clock::now() < *m_deadline) {
                m_changed.wait_until(lock, *m_deadline);
            } else {
                const std::string told = "\n[  LIMIT   ] " + m_test + " did not end within " +
                                         std::to_string(kLimit.count()) + " s, and fails: it was stopped\n";
                // Not through write(), which the tests may spoil.
                ::syscall(SYS_write, STDERR_FILENO, told.data(), told.size());
                ::_exit(kOutOfTime);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_test;
    std::optional<Clock::time_point> m_deadline;
};

/// Gives each limited test its time.
class TestLimit final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override {
        const std::string_view file = test.file();
        const bool limited = std::ranges::any_of(
            kLimitedFolders, [&](std::string_view folder) { return file.find(folder) != std::string_view::npos; });
        if (limited) m_watch.Start(std::string(test.test_suite_name()) + "." + test.name());
    }
    void OnTestEnd(const testing::TestInfo&) override { m_watch.Stop(); }

private:
    // Never destroyed: its thread may be waiting on it while the process ends.
    Watch& m_watch = *new Watch;
};

}  // namespace
}  // namespace solvarra

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new solvarra::TestLimit);
    return RUN_ALL_TESTS();
}
