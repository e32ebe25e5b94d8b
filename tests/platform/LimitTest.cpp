#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>

#include "support/Child.h"

namespace solvarra {
namespace {

// The tests of this folder can wait on the system for ever, so each runs under an alarm. Its own test stands here,
// where the alarm is set.
TEST(TheirLimit, IsSetForEachTestAndEndsTheRunNamingIt) {
    itimerval pending{};
    ASSERT_EQ(::getitimer(ITIMER_REAL, &pending), 0);
    EXPECT_TRUE(pending.it_value.tv_sec > 0 || pending.it_value.tv_usec > 0) << "this test runs without a limit";
    EXPECT_LE(pending.it_value.tv_sec, 180);

    // What the alarm does as it rings, in a process of its own: a child has no alarm pending, but the same handler.
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const ChildEnd end = RunChild([&] {
        ::dup2(told[1], STDERR_FILENO);
        std::raise(SIGALRM);
        return 0;
    });
    ::close(told[1]);
    std::string text(512, '\0');
    text.resize(static_cast<std::size_t>(std::max<ssize_t>(::read(told[0], text.data(), text.size()), 0)));
    ::close(told[0]);
    EXPECT_TRUE(end.way == ChildEnd::Way::Exited && end.number != 0)
        << "a test out of time " << testing::PrintToString(end);
    EXPECT_THAT(text, testing::HasSubstr("[  LIMIT   ] TheirLimit.IsSetForEachTestAndEndsTheRunNamingIt did not end"));
}

}  // namespace
}  // namespace solvarra
