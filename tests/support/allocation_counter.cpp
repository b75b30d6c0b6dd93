/*
 * Replaces the global allocation operators with malloc and free, and counts calls to `new` while a
 * counter object has the flag switched on.
 */
#include "tests/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
long allocations = 0;

}  // namespace

// The address sanitizer brings its own allocator, which ours may not stand in for.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would look like a failure here, so a size of 0 asks for one
    // byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Goes through the single form, so an array is counted once.
    return ::operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace velmora {

AllocationCounter::AllocationCounter() {
    // The count is shared by the whole binary: a second counter made while one lives would zero
    // the first one's count.
    allocations = 0;
    counting = true;
}

AllocationCounter::~AllocationCounter() {
    counting = false;
}

bool AllocationCounter::Works() {
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

long AllocationCounter::Count() const {
    return allocations;
}

}  // namespace velmora
