/*
 * Routes changes of state to the world and keeps a queue of delayed calls. Enabling reaches the
 * world only for a live, created component on an active object; otherwise just the flag changes.
 * Delayed calls are queued without any such check.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace velmora {

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

const std::string& Component::TypeName() const {
    static const std::string none;
    return type_ ? type_->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored first, so hooks run by the world already see the new value.
    enabled_ = enabled;
    if (!IsAlive() || !created_ || !object_->ActiveInHierarchy()) return;
    if (enabled) {
        object_->GetWorld().EnableComponent(*this);
    } else {
        object_->GetWorld().DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && IsAlive() && object_->ActiveInHierarchy();
}

std::weak_ptr<RoutineState> Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !object_->ActiveInHierarchy()) return {};
    try {
        return routines_.Start(std::move(routine));
    } catch (...) {
        World::ReportFailure(*this, std::current_exception());
        return {};
    }
}

void Component::Invoke(Delegate<void()> method, float delay) {
    // A rate of -1 marks a single call; at time 10, a delay of 2 makes it due at 12.
    calls_.push_back({std::move(method), Time::Now() + delay, -1});
}

void Component::InvokeRepeating(Delegate<void()> method, float delay, float rate) {
    calls_.push_back({std::move(method), Time::Now() + delay, rate});
}

void Component::CancelInvoke(const Delegate<void()>& method) {
    // Removes every match: a method bound again to the same target is equal, a lambda only to its
    // own copies.
    std::erase_if(calls_, [&method](const PendingCall& call) { return call.method == method; });
}

void Component::CancelInvoke() {
    calls_.clear();
}

bool Component::IsInvoking(const Delegate<void()>& method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&method](const PendingCall& call) { return call.method == method; });
}

std::string Component::Path() const {
    return (object_ ? object_->Path() : std::string("?")) + ":" + (type_ ? type_->Name() : "component");
}

}  // namespace velmora
