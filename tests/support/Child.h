#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace solvarra {

/// The account and group that a player's game runs as when the tests run as root, which may write anywhere.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

/// The account that a player's game runs as: as root, one that is not.
uid_t Player();

struct ChildOptions {
    /// Runs as Player(), in its group alone.
    bool asPlayer = false;
    /// How long it may take before it is killed; zero for no limit.
    std::chrono::seconds limit{60};
};

/// How a process of its own ended.
struct ChildEnd {
    enum class Way { Exited, Signalled, OutOfTime, NotThePlayer, Threw, CheckFailed, RanOn };
    Way way = Way::Exited;
    /// The exit code, or the signal.
    int number = 0;

    static ChildEnd Exit(int code) { return {Way::Exited, code}; }
    static ChildEnd Signal(int signal) { return {Way::Signalled, signal}; }
    bool operator==(const ChildEnd&) const = default;
};
void PrintTo(const ChildEnd& end, std::ostream* out);

/// A process of its own, forked at once, that runs `body` and exits with what it answers, or ends as `Threw` where the
/// body throws. It never runs on past its body: a check of the tests that fails in it ends it as `CheckFailed`, and one
/// that finds its way back into the test that started it, as a jump out of its body does, is ended there as `RanOn`
/// before that test ends. One that is not waited for is killed with its owner.
class Child {
public:
    explicit Child(const std::function<int()>& body, const ChildOptions& options = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Waits for it to end, within its limit.
    ChildEnd Wait();
    pid_t Process() const { return m_process; }

private:
    pid_t m_process = -1;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_limited = false;
};

/// Makes the tests end any process but this one, which runs them, at the first check that fails in it or at the end of
/// the test it is in. Called by the tests' main before they run.
void KeepChildrenToTheirBodies(testing::TestEventListeners& listeners);

/// A process of its own that waits until it is killed, with its owner at the latest.
Child WaitingChild();

/// Runs `body` in a process of its own, and answers how it ended.
ChildEnd RunChild(const std::function<int()>& body, const ChildOptions& options = {});

/// Checks the next step of a child; the first that does not hold ends it.
using StepCheck = std::function<void(bool holds)>;

/// Runs `body` in a process of its own, which goes through `steps` in order: each call of its check is the next one.
/// Fails naming the first step that did not hold, or telling how the child ended otherwise.
testing::AssertionResult StepsHold(const std::vector<std::string_view>& steps,
                                   const std::function<void(const StepCheck&)>& body, const ChildOptions& options = {});

}  // namespace solvarra
