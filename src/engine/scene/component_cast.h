#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace velmora {

// For one target type, where a T sits inside a component of each most-derived type, or that it
// has none. That place never changes for a type, so it is looked up once.
class CastOffsets {
public:
    static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kUnknown = kNone + 1;

    std::ptrdiff_t Find(const std::type_info* type) const { return slots_[Index(type)].offset; }
    void Add(const std::type_info* type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kUnknown;
    };
    size_t Index(const std::type_info* type) const {
        const size_t mask = slots_.size() - 1;
        size_t i = (reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 40 & mask;
        while (slots_[i].type && slots_[i].type != type) i = (i + 1) & mask;
        return i;
    }

    std::vector<Slot> slots_ = std::vector<Slot>(32);
    size_t used_ = 0;
};

// `dynamic_cast<T*>(&component)`, with the answer kept for each type of component: a failing
// dynamic_cast compares type names letter by letter up the class tree, and the scene is searched by
// type many times a frame.
template <class T>
T* ComponentCast(Component& component) {
    static CastOffsets offsets;
    const std::type_info* type = &typeid(component);
    std::ptrdiff_t offset = offsets.Find(type);
    if (offset == CastOffsets::kUnknown) {
        T* cast = dynamic_cast<T*>(&component);
        offset =
            cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component) : CastOffsets::kNone;
        offsets.Add(type, offset);
    }
    if (offset == CastOffsets::kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

}  // namespace velmora
