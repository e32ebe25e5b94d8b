#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/desktop/LockRecord.h"
#include "support/Child.h"

namespace solvarra {
namespace {

/// A process that waits until it is killed.
Child Waiting() {
    return Child(
        []() -> int {
            for (;;) ::pause();
        },
        {.limit = std::chrono::seconds(0)});
}

TEST(HolderOfAProcess, IsNotRunningOnceItHasEndedAndItsNumberIsGivenToALaterProcess) {
    const std::optional<Holder> self = Holder::Self({});
    ASSERT_TRUE(self);
    std::optional<Holder> ended;
    {
        Child gone = Waiting();
        ended = Holder::Of(gone.Process(), {});
        ASSERT_TRUE(ended);
    }
    // The system counts starts in ticks of a hundredth of a second: the later one starts in another.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Child later = Waiting();
    const std::optional<Holder> running = Holder::Of(later.Process(), {});
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->IsRunning(*self));

    Holder reused = *ended;
    reused.process = later.Process();
    EXPECT_FALSE(reused.IsRunning(*self)) << "the record is of the process that ended, whatever now has its number";
}

}  // namespace
}  // namespace solvarra
