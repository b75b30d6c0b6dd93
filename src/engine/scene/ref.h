#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/scene/entity.h"

namespace velmora {

// Following a `Ref` whose target is gone.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The one way to keep a scene object or component: it tests false once the target is destroyed, and
// following a dead one throws `DeadReferenceError`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), id_(target ? static_cast<const Entity*>(target)->Id() : EntityId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other)
        : target_(other.Get()), id_(target_ ? other.Id() : EntityId{}) {}

    // The target, or null when it is gone.
    T* Get() const {
        const EntityTable* table = EntityTable::Current();
        return table && table->Find(id_) ? target_ : nullptr;
    }
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    EntityId Id() const { return id_; }
    // Equal when they name the same target, alive or not.
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // The target as a `U`, or an empty `Ref` when it is something else or gone.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) throw DeadReferenceError("a destroyed scene object or component was used");
        return target;
    }

    T* target_ = nullptr;
    EntityId id_;
};

}  // namespace velmora
