#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

// Names one scene object or component for the whole process: generations are never reused, even
// by a later `Engine`, so an old id can never name a new target.
struct EntityId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 names nothing

    explicit operator bool() const { return generation != 0; }
    bool operator==(const EntityId&) const = default;
    uint64_t Key() const { return uint64_t{generation} << 32 | index; }
};

// What scene objects and components share: an id and being alive.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    EntityId Id() const { return id_; }
    // False from the moment the target is destroyed, before it is freed.
    bool IsAlive() const { return alive_; }

private:
    friend class EntityTable;

    EntityId id_;
    bool alive_ = true;
};

// Owns every entity of one engine. Freeing is separate from dying so that a dead entity can still be
// unwound safely until the frame's end.
class EntityTable {
public:
    EntityTable() = default;
    EntityTable(const EntityTable&) = delete;
    EntityTable& operator=(const EntityTable&) = delete;
    ~EntityTable();

    template <class T>
    T& Add(std::unique_ptr<T> entity) {
        T& added = *entity;
        Insert(std::move(entity));
        return added;
    }

    // The live entity of that id, or null.
    Entity* Find(EntityId id) const;
    // The same, also while it is dead but not yet freed.
    Entity* FindUnfreed(EntityId id) const;
    void MarkDead(Entity& entity) { entity.alive_ = false; }
    void Free(EntityId id);
    size_t LiveCount() const { return live_; }

    // Where `Ref`s look their targets up; null between engines.
    static const EntityTable* Current();
    static void SetCurrent(const EntityTable* table);

private:
    struct Slot {
        uint32_t generation = 0;
        std::unique_ptr<Entity> entity;
    };

    void Insert(std::unique_ptr<Entity> entity);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace velmora
