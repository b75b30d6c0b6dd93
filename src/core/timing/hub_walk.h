#pragma once

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

// What the timer hub's files share: the clock a record chooses, and how a registry is walked.
namespace velmora::detail {

inline double NowOn(bool unscaled) {
    return unscaled ? Time::UnscaledNow() : Time::Now();
}

inline float DeltaOn(bool unscaled) {
    return unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}

// Visits a copy of the registry's keys, so that callbacks may change the registry as they like: keys
// added now wait for the next walk, keys gone by their turn are skipped, and a record replaced
// earlier in the walk is the one visited. The record is held while it is visited, even when a
// callback replaces or removes it.
template <class Key, class Record, class Visit>
void Walk(OrderedMap<Key, std::shared_ptr<Record>>& registry, std::vector<Key>& keys, Visit&& visit) {
    keys.clear();
    for (const auto& entry : registry) keys.push_back(entry.first);
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto found = registry.find(keys[i]);
        if (found == registry.end()) continue;
        const std::shared_ptr<Record> record = found->second;
        visit(keys[i], *record);
    }
    keys.clear();
}

// A failing callback is reported like a failing hook, and the walk goes on as if it had returned, so
// that a failing one-shot does not fail again every frame and the other entries keep their time.
template <class Callback, class... Args>
void Guarded(const Component& hub, const Callback& call, Args&&... args) {
    try {
        call(std::forward<Args>(args)...);
    } catch (...) {
        World::ReportFailure(hub, std::current_exception());
    }
}

}  // namespace velmora::detail
