#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csetjmp>
#include <filesystem>
#include <iterator>
#include <stdexcept>

#include "support/Child.h"

namespace solvarra {
namespace {

using testing::HasSubstr;

/// What a child of these tests tells as it fails is meant, and no failure of theirs.
void Quiet() {
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
}

// Escaping, it would go on running the rest of the suite in the child, beside the parent.
TEST(Child, WhatItsBodyThrowsEndsItAndIsNamed) {
    const ChildOptions quick = {.limit = std::chrono::seconds(10)};
    EXPECT_EQ(RunChild([]() -> int { throw std::runtime_error("no such step"); }, quick),
              ChildEnd{ChildEnd::Way::Threw});
    EXPECT_EQ(RunChild([]() -> int { throw 7; }, quick), ChildEnd{ChildEnd::Way::Threw});
    const testing::AssertionResult held = StepsHold(
        {"the first step", "the second step"},
        [](const StepCheck& check) {
            check(true);
            throw std::runtime_error("between the steps");
        },
        quick);
    EXPECT_FALSE(held);
    EXPECT_THAT(held.message(), HasSubstr("threw an exception"));
}

// Whatever its body does, a child ends with it, and says how. Were it let through, each escape would go on running the
// rest of the suite in the child, until its limit killed it.
TEST(Child, NeverRunsOnPastItsBody) {
    const ChildOptions quick = {.limit = std::chrono::seconds(10)};
    EXPECT_EQ(RunChild([] { return 7; }, quick), ChildEnd::Exit(7));
    // Its checks would be lost with it, though they fail.
    EXPECT_EQ(RunChild(
                  [] {
                      Quiet();
                      ADD_FAILURE();
                      return 0;
                  },
                  quick),
              ChildEnd{ChildEnd::Way::CheckFailed});
    EXPECT_EQ(RunChild(
                  [] {
                      Quiet();
                      [] { FAIL(); }();
                      return 0;
                  },
                  quick),
              ChildEnd{ChildEnd::Way::CheckFailed});
    // A jump out of its body lands back in this test, which a child never gets to finish.
    static std::jmp_buf back;
    if (setjmp(back) != 0) return;
    EXPECT_EQ(RunChild(
                  []() -> int {
                      Quiet();
                      std::longjmp(back, 1);
                  },
                  quick),
              ChildEnd{ChildEnd::Way::RanOn});
}

// A lock that another thread held at the fork, such as one of the sanitizers' allocator, stays held in the child for
// ever: the tests' own process runs no thread of its own beside the test.
TEST(Child, ItsOwnerRunsNoOtherThread) {
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}), 1)
        << "the tests run a thread beside this one";
}

}  // namespace
}  // namespace solvarra
