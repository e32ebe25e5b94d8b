#include <gtest/gtest.h>

#ifdef SOLVARRA_SANITIZE
#include <dlfcn.h>
#include <fcntl.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/Child.h"
#endif

namespace solvarra {
namespace {

#ifdef SOLVARRA_SANITIZE

/// Small blocks, as many as it takes until the next one would begin 16 bytes into a page, where the sanitizer's
/// runtime would take the block for one with a header of an old C library in front. They are kept, so that none of
/// them is a leak. Blocks that the start of the process freed come back first, in any order, and one of them would
/// take the library's block instead: only past them does the allocator cut its blocks one after another, which a long
/// run of equal steps shows.
void LayTheHeap(std::vector<void*>& kept) {
    constexpr std::uintptr_t kPage = 4096;
    constexpr std::size_t kFreshRun = 512;
    kept.reserve(1 << 17);
    std::uintptr_t stride = 0;
    std::size_t run = 0;
    while (kept.size() < kept.capacity()) {
        kept.push_back(std::malloc(24));
        if (kept.size() < 2) continue;
        const auto last = reinterpret_cast<std::uintptr_t>(kept.back());
        const auto step = last - reinterpret_cast<std::uintptr_t>(kept[kept.size() - 2]);
        run = step == stride ? run + 1 : 0;
        stride = step;
        if (run >= kFreshRun && stride < kPage && (last + stride) % kPage == 16) return;
    }
}

/// A block that nothing holds once this returns.
[[gnu::noinline]] void Lose() {
    void* volatile lost = std::malloc(100);
    static_cast<void>(lost);
}

/// Set where the check runs in a process of its own.
constexpr char kFreshProcess[] = "SOLVARRA_LEAK_CHECK_ALONE";

// Ends 1 if the leak check crashes; 2 if the block was not laid where it shows the fault; 3 if it sees a leak where
// there is none, 4 if it misses one.
int CheckLeaksBesideAThreadLocalBlock() {
    std::vector<void*>& kept = *new std::vector<void*>;
    LayTheHeap(kept);
    void* library = ::dlopen(SOLVARRA_THREAD_LOCAL_LIBRARY, RTLD_NOW);
    if (!library) return 5;
    const auto block = reinterpret_cast<void* (*)()>(::dlsym(library, "ThreadLocalBlock"));
    if (!block || reinterpret_cast<std::uintptr_t>(block()) % 4096 != 16) return 2;
    if (__lsan_do_recoverable_leak_check() != 0) return 3;
    Lose();
    return __lsan_do_recoverable_leak_check() != 0 ? 0 : 4;
}

TEST(Sanitizers, TheLeakCheckSurvivesALoadedLibrarysThreadLocalStorageWhereverItLies) {
    if (std::getenv(kFreshProcess)) std::_Exit(CheckLeaksBesideAThreadLocalBlock());
    // The heap is laid in a process that has run no other test, as where this test runs alone: the tests run
    // before it would have left their freed blocks in its way.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    char self[] = "/proc/self/exe";
    char* const arguments[] = {self, filter.data(), nullptr};
    ::setenv(kFreshProcess, "1", 1);
    const ChildEnd end = RunChild([&] {
        // Its report is its exit code; what goes wrong is told on the error output.
        const int nothing = ::open("/dev/null", O_WRONLY);
        if (nothing >= 0) ::dup2(nothing, STDOUT_FILENO);
        ::execv(self, arguments);
        return 127;
    });
    ::unsetenv(kFreshProcess);
    EXPECT_EQ(end, ChildEnd::Exit(0))
        << "1: the leak check crashed; 2: the heap could not be laid; 3: a leak was seen where there is none; 4: a "
           "leak was missed; 127: the test could not be started again";
}

#else

TEST(Sanitizers, TheLeakCheckSurvivesALoadedLibrarysThreadLocalStorageWhereverItLies) {
    GTEST_SKIP() << "only where the game is built with the sanitizers";
}

#endif

}  // namespace
}  // namespace solvarra
