#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace solvarra {
namespace {

thread_local long allocations = 0;

}  // namespace

AllocationCounter::AllocationCounter() : m_start(allocations) {}

long AllocationCounter::Count() const {
    return allocations - m_start;
}

}  // namespace solvarra

// Every form that this `delete` may be paired with is replaced too, or the sanitizers would see a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++solvarra::allocations;
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
