#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "support/Child.h"

namespace solvarra {
namespace {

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

/// What is told once the running test is out of time. It is written before the alarm is set and read only by the
/// alarm's handler.
char g_outOfTime[512];
std::size_t g_outOfTimeSize = 0;

extern "C" void OnOutOfTime(int) {
    // Not through write(), which the tests may spoil.
    ::syscall(SYS_write, STDERR_FILENO, g_outOfTime, g_outOfTimeSize);
    ::_exit(kOutOfTime);
}

/// Ends the run naming the test once it is out of time. It is an alarm and no thread of its own: a test that forks
/// must not leave its child a lock that another thread held at that moment, such as the sanitizers' allocator's. A
/// process forked by a test has no alarm; its owner limits it.
class Watch {
public:
    Watch() {
        struct sigaction onAlarm {};
        onAlarm.sa_handler = OnOutOfTime;
        ::sigemptyset(&onAlarm.sa_mask);
        ::sigaction(SIGALRM, &onAlarm, nullptr);
    }

    void Start(const std::string& test) {
        const int told = std::snprintf(g_outOfTime, sizeof g_outOfTime,
                                       "\n[  LIMIT   ] %s did not end within %lld s, and fails: it was stopped\n",
                                       test.c_str(), static_cast<long long>(kLimit.count()));
        g_outOfTimeSize = std::min(sizeof g_outOfTime - 1, static_cast<std::size_t>(std::max(told, 0)));
        ::alarm(static_cast<unsigned>(kLimit.count()));
    }
    void Stop() { ::alarm(0); }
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
    Watch m_watch;
};

}  // namespace
}  // namespace solvarra

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new solvarra::TestLimit);
    solvarra::KeepChildrenToTheirBodies(listeners);
    return RUN_ALL_TESTS();
}
