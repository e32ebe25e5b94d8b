#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace solvarra
