#include "engine/scene/component_cast.h"

namespace velmora {

void CastOffsets::Add(const std::type_info* type, std::ptrdiff_t offset) {
    // Kept at most half full, so that a search ends soon at an empty slot.
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& slot : old) {
            if (slot.type) Add(slot.type, slot.offset);
        }
    }
    Slot& slot = slots_[Index(type)];
    if (!slot.type) ++used_;
    slot = {type, offset};
}

}  // namespace velmora
