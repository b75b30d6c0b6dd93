#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/component_cast.h"
#include "engine/scene/entity.h"

namespace velmora {

// The components of one type, its subtypes included, in the order they were attached. A dead one
// stays listed until it is freed at the frame's end, so users check `IsAlive` or
// `IsActiveAndEnabled`.
class ComponentListBase {
public:
    virtual ~ComponentListBase() = default;
    // Lists the component when it is of the type.
    virtual void Offer(Component& component) = 0;
    // Drops the members that `entities` no longer holds, dead or not.
    virtual void DropFreed(const EntityTable& entities) = 0;
};

template <class T>
class ComponentList final : public ComponentListBase {
public:
    const std::vector<T*>& Members() const { return members_; }

    void Offer(Component& component) override {
        if (T* member = ComponentCast<T>(component)) {
            members_.push_back(member);
            ids_.push_back(component.Id());
        }
    }

    void DropFreed(const EntityTable& entities) override {
        size_t kept = 0;
        for (size_t i = 0; i < members_.size(); ++i) {
            if (!entities.FindUnfreed(ids_[i])) continue;
            members_[kept] = members_[i];
            ids_[kept] = ids_[i];
            ++kept;
        }
        members_.resize(kept);
        ids_.resize(kept);
    }

private:
    std::vector<T*> members_;
    std::vector<EntityId> ids_;
};

// Gives each listed type a small number of its own, for the world's table of lists.
class ComponentListIndex {
public:
    template <class T>
    static size_t Of() {
        static const size_t index = next_++;
        return index;
    }

private:
    static inline size_t next_ = 0;
};

}  // namespace velmora
