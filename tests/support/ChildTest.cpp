#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <stdexcept>

#include "support/Child.h"

namespace solvarra {
namespace {

using testing::HasSubstr;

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

// A lock that another thread held at the fork, such as one of the sanitizers' allocator, stays held in the child for
// ever: the tests' own process runs no thread of its own beside the test.
TEST(Child, ItsOwnerRunsNoOtherThread) {
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}), 1)
        << "the tests run a thread beside this one";
}

}  // namespace
}  // namespace solvarra
