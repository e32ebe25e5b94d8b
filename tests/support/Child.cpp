/*
 * Forks a process for a piece of test code and turns the way it ended into a value that the parent
 * can compare. The child answers through its exit code: it leaves by `_exit` with its body's
 * number or a reserved code, and `Wait` reads that back as a `ChildEnd`. `StepsHold` uses the same
 * channel to carry the number of the step that failed. The listener catches a child that fails a
 * check or escapes its body, and must be created in the process that runs the tests, since it
 * takes any other for a child.
 */
#include "support/Child.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <ostream>
#include <sstream>
#include <thread>

namespace solvarra {
namespace {

// Exit codes that no step number reaches.
constexpr int kNotThePlayer = 250;
// `Wait` passes this one on as a plain exit code; `StepsHold` gives it its meaning.
constexpr int kOtherSteps = 251;
constexpr int kThrew = 252;
constexpr int kCheckFailed = 253;
constexpr int kRanOn = 254;

/// Runs the child's body. Nothing it throws may leave the child: it would go on running the rest of the suite beside
/// the parent.
int RunBody(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The child threw: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "The child threw something that is no exception\n");
    }
    return kThrew;
}

/// Ends a child of a test wherever the tests hear from it: a child's checks would otherwise be lost with it, and one
/// that got back out of its body would run the rest of the tests beside the process that runs them.
class ChildrenKeptToTheirBodies final : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (IsAChild() && result.failed()) ::_exit(kCheckFailed);
    }
    // A `longjmp` out of the body skips the `_exit` behind it, so the child can reach the end of
    // the parent's test.
    void OnTestEnd(const testing::TestInfo&) override {
        if (IsAChild()) {
            std::fprintf(stderr, "A child ran on past its body into the test that started it, and was ended\n");
            ::_exit(kRanOn);
        }
    }

private:
    bool IsAChild() const { return ::getpid() != m_tests; }

    // Set in the parent and copied unchanged by the fork: with 100 here, a child whose own id is
    // 101 is told apart.
    const pid_t m_tests = ::getpid();
};

}  // namespace

void KeepChildrenToTheirBodies(testing::TestEventListeners& listeners) {
    // The list takes ownership of the listener and deletes it.
    listeners.Append(new ChildrenKeptToTheirBodies);
}

uid_t Player() {
    return ::geteuid() == 0 ? kNobody : ::geteuid();
}

void PrintTo(const ChildEnd& end, std::ostream* out) {
    switch (end.way) {
        case ChildEnd::Way::Exited: *out << "exited with " << end.number; break;
        case ChildEnd::Way::Signalled:
            *out << "ended by signal " << end.number << " (" << ::strsignal(end.number) << ")";
            break;
        case ChildEnd::Way::OutOfTime: *out << "did not end in time, and was killed"; break;
        case ChildEnd::Way::NotThePlayer: *out << "could not take on the player's account"; break;
        case ChildEnd::Way::Threw: *out << "threw an exception (what it said is on the error output)"; break;
        case ChildEnd::Way::CheckFailed: *out << "failed a check (told on the error output)"; break;
        case ChildEnd::Way::RanOn: *out << "ran on past its body into the test that started it"; break;
    }
}

// The limit runs from before the fork, not from the call of `Wait`.
Child::Child(const std::function<int()>& body, const ChildOptions& options)
    : m_deadline(std::chrono::steady_clock::now() + options.limit), m_limited(options.limit.count() > 0) {
    m_process = ::fork();
    // The parent leaves here with the child's id, or with -1 if the fork failed. The rest runs in
    // the child, which must not return from this constructor.
    if (m_process != 0) return;
    // The groups go first and the user last: once `setuid` has given up root, the process may no
    // longer change its groups.
    if (options.asPlayer && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0)) {
        ::_exit(kNotThePlayer);
    }
    ::_exit(RunBody(body));
}

Child::~Child() {
    // After `Wait` the id is -1, which must not reach `kill`: there it means every process that
    // may be signalled.
    if (m_process <= 0) return;
    ::kill(m_process, SIGKILL);
    ::waitpid(m_process, nullptr, 0);
}

ChildEnd Child::Wait() {
    // A failed fork and a second `Wait` both answer -1, which no real exit code (0 to 255) equals.
    if (m_process < 0) return ChildEnd::Exit(-1);
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(m_process, &status, WNOHANG)) == 0) {
        // Checked only while the child still runs, so one that has already ended is told by its
        // own end, however late it is waited for.
        if (m_limited && std::chrono::steady_clock::now() > m_deadline) {
            ::kill(m_process, SIGKILL);
            ::waitpid(m_process, nullptr, 0);
            m_process = -1;
            return {ChildEnd::Way::OutOfTime};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_process = -1;
    if (ended < 0) return ChildEnd::Exit(-1);
    // The exit code below means something only for a child that no signal ended.
    if (WIFSIGNALED(status)) return ChildEnd::Signal(WTERMSIG(status));
    if (WEXITSTATUS(status) == kNotThePlayer) return {ChildEnd::Way::NotThePlayer};
    if (WEXITSTATUS(status) == kThrew) return {ChildEnd::Way::Threw};
    if (WEXITSTATUS(status) == kCheckFailed) return {ChildEnd::Way::CheckFailed};
    if (WEXITSTATUS(status) == kRanOn) return {ChildEnd::Way::RanOn};
    return ChildEnd::Exit(WEXITSTATUS(status));
}

Child WaitingChild() {
    return Child(
        []() -> int {
            // `pause` returns once a signal has been handled, hence the loop.
            for (;;) ::pause();
        },
        {.limit = std::chrono::seconds(0)});
}

ChildEnd RunChild(const std::function<int()>& body, const ChildOptions& options) {
    return Child(body, options).Wait();
}

testing::AssertionResult StepsHold(const std::vector<std::string_view>& steps,
                                   const std::function<void(const StepCheck&)>& body, const ChildOptions& options) {
    const int count = static_cast<int>(steps.size());
    const ChildEnd end = RunChild(
        [&] {
            int step = 0;
            body([&](bool holds) {
                ++step;
                // Comes before the result is looked at, so that a surplus step is never taken for
                // a named one that failed.
                if (step > count) ::_exit(kOtherSteps);
                if (!holds) ::_exit(step);
            });
            return step == count ? 0 : kOtherSteps;
        },
        options);
    if (end == ChildEnd::Exit(0)) return testing::AssertionSuccess();
    // With three steps and a second check that fails, the child exits with 2, and `steps[1]` is
    // named.
    if (end.way == ChildEnd::Way::Exited && end.number >= 1 && end.number <= count) {
        return testing::AssertionFailure() << "the step that failed: \"" << steps[end.number - 1] << "\" (step "
                                           << end.number << " of " << count << ")";
    }
    if (end == ChildEnd::Exit(kOtherSteps)) {
        return testing::AssertionFailure()
               << "the child checked another number of steps than the " << count << " named";
    }
    std::ostringstream told;
    PrintTo(end, &told);
    if (end.way == ChildEnd::Way::OutOfTime) told << " after " << options.limit.count() << " s";
    return testing::AssertionFailure() << "the child " << told.str();
}

}  // namespace solvarra
