#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

#if __has_feature(address_sanitizer)

// The sanitizer keeps its own allocator, with all its checks, and calls this for every block.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

// The array and non-throwing forms call these.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size > 0 ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

#endif

namespace cog {

AllocationCounter::AllocationCounter() : atStart(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - atStart;
}

} // namespace cog
