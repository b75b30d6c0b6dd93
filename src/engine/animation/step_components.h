#pragma once

#include <exception>
#include <vector>

#include "engine/scene/world.h"

namespace velmora {

// Calls `Advance(scaled, unscaled)` on every live, active and enabled component of the kind, in the
// order they were made. What one throws is logged with its path and the others go on.
template <class T>
void AdvanceAll(float scaledDelta, float unscaledDelta) {
    std::vector<Ref<T>> found;
    for (T* one : World::Current().ComponentsOf<T>()) {
        if (one->IsActiveAndEnabled()) found.emplace_back(one);
    }
    for (const Ref<T>& one : found) {
        T* alive = one.Get();
        if (!alive || !alive->IsActiveAndEnabled()) continue;
        try {
            alive->Advance(scaledDelta, unscaledDelta);
        } catch (...) {
            World::ReportFailure(*alive, std::current_exception());
        }
    }
}

}  // namespace velmora
