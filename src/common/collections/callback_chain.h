#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/delegate.h"

namespace velmora {

// A callback that runs a chain of callbacks in order. An empty chain is unset. Each entry knows the
// name of the function it calls, so that a function can be added once by name.
class CallbackChain {
public:
    struct Entry {
        std::string name;
        Delegate<void()> call;
    };

    CallbackChain() = default;
    CallbackChain(std::nullptr_t) {}
    CallbackChain(std::string name, Delegate<void()> call);

    explicit operator bool() const { return !entries_.empty(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Names(const std::string& name) const;

    // Calls every entry in order. Throws std::bad_function_call when unset.
    void operator()() const;

    // `other`'s entries after this chain's.
    void Append(const CallbackChain& other);
    // Takes out the last run of entries equal to `other`'s; nothing when there is none.
    void RemoveLast(const CallbackChain& other);

private:
    std::vector<Entry> entries_;
};

}  // namespace velmora
