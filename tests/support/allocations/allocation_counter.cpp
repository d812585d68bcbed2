/*
 * Replaces the global `new` and `delete` with malloc and free to count allocations per thread; the
 * throwing form calls the nothrow one, so a request counts once.
 */
#include "support/allocations/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t count = 0;

}  // namespace

size_t AllocationCount() { return count; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++count;
    return std::malloc(size ? size : 1);
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
