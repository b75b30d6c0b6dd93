/*
 * Keeps callbacks as an ordered list of name and delegate pairs that can be run, joined or
 * trimmed; names serve lookup alone, while removal compares delegates.
 */
#include "common/collections/callback_chain.h"

#include <algorithm>
#include <functional>

namespace velmora {

CallbackChain::CallbackChain(std::string name, Delegate<void()> call) {
    // An unset delegate adds no entry, so the chain itself stays unset.
    if (call) entries_.push_back({std::move(name), std::move(call)});
}

bool CallbackChain::Names(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.name == name; });
}

void CallbackChain::operator()() const {
    if (entries_.empty()) throw std::bad_function_call();
    // A callback may change the chain it was called from.
    const std::vector<Entry> calls = entries_;
    // The loop walks the copy, so entries added or removed meanwhile take effect at the next call.
    for (const Entry& entry : calls) entry.call();
}

void CallbackChain::Append(const CallbackChain& other) {
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
}

void CallbackChain::RemoveLast(const CallbackChain& other) {
    const auto same = [](const Entry& a, const Entry& b) { return a.call == b.call; };
    if (other.entries_.empty()) return;
    // Removing A, B from A, B, C, A, B leaves A, B, C.
    const auto found =
        std::find_end(entries_.begin(), entries_.end(), other.entries_.begin(), other.entries_.end(), same);
    if (found == entries_.end()) return;
    entries_.erase(found, found + static_cast<std::ptrdiff_t>(other.entries_.size()));
}

}  // namespace velmora
