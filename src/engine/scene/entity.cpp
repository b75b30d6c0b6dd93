/*
 * Keeps entities in reusable slots and finds them by id. An id pairs a slot index with a
 * generation from a process-wide counter, so the id of a freed entity does not find the one that
 * takes over its slot. A dead entity keeps its slot until it is freed.
 */
#include "engine/scene/entity.h"

namespace velmora {
namespace {

// Process-wide, so that ids stay unique across engines.
constinit uint32_t lastGeneration = 0;
constinit const EntityTable* current = nullptr;

}  // namespace

EntityTable::~EntityTable() {
    if (current == this) current = nullptr;
    // Children may refer to parents while they go; free newest first.
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) slot->entity.reset();
}

void EntityTable::Insert(std::unique_ptr<Entity> entity) {
    uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    // After slot 3 of generation 7 is freed, a newcomer may get {3, 12}; the old {3, 7} then no
    // longer matches.
    slot.generation = ++lastGeneration;
    entity->id_ = {index, slot.generation};
    slot.entity = std::move(entity);
    ++live_;
}

Entity* EntityTable::Find(EntityId id) const {
    if (!id || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.entity || !slot.entity->alive_) return nullptr;
    return slot.entity.get();
}

Entity* EntityTable::FindUnfreed(EntityId id) const {
    if (!id || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.entity.get() : nullptr;
}

void EntityTable::Free(EntityId id) {
    if (!id || id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.entity) return;
    // Keep the entity reachable while its destructor runs: it may release other entities.
    std::unique_ptr<Entity> entity = std::move(slot.entity);
    slot.generation = 0;
    free_.push_back(id.index);
    --live_;
    // Last, because the destructor may call back into the table: by now the id finds nothing, the
    // slot is reusable and the count is right.
    entity.reset();
}

const EntityTable* EntityTable::Current() {
    return current;
}

void EntityTable::SetCurrent(const EntityTable* table) {
    current = table;
}

}  // namespace velmora

namespace velmora::detail {

uint64_t NextLambdaId() {
    static constinit uint64_t last = 0;
    // The first id is 1, since `Delegate` takes 0 to mean that it holds no lambda.
    return ++last;
}

bool IsAliveEntity(EntityId id) {
    const EntityTable* table = EntityTable::Current();
    return table && table->Find(id) != nullptr;
}

}  // namespace velmora::detail
