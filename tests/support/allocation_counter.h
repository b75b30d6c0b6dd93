#pragma once

namespace velmora {

// Counts the heap allocations made through `operator new` while one of these lives, for tests that
// prove a steady state allocates nothing. Linking it replaces the binary's global `operator new`.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long Count() const;
    // False in builds whose allocator cannot be replaced (the sanitizers'); then skip the test.
    static bool Works();
};

}  // namespace velmora
