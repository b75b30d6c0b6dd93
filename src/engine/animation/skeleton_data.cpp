/*
 * Reads a 2D skeleton with its animations and places its bones. `ReadSkeletonData` takes bones
 * first, then slots, then animations, because each later part names earlier ones and those names
 * are turned into indices on the spot. Bones are stored parents first, and `ComputeWorld` relies
 * on this to place a whole pose in one pass. Timelines are sorted by time as they are read, and
 * their latest key gives an animation its default duration.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Refuses infinity and NaN at the node they come from, before they can upset the sorting of keys
// or spread through the bone transforms.
float Finite(const DataNode& node) {
    const float value = node.AsFloat();
    if (!std::isfinite(value)) node.Fail("expected a finite number");
    return value;
}

float Optional(const DataNode& node, std::string_view key, float fallback) {
    const DataNode* found = node.Find(key);
    return found ? Finite(*found) : fallback;
}

// A missing list and an empty one both count as no items, so callers can loop without a check. The
// empty vector is static because a reference to it is returned.
const std::vector<DataNode>& ItemsOf(const DataNode* node) {
    static const std::vector<DataNode> none;
    if (!node || node->IsEmpty()) return none;
    if (!node->IsList()) node->Fail("expected a list");
    return node->Items();
}

// A key as a list whose first item is the time; `width` values follow it.
const std::vector<DataNode>& KeyItems(const DataNode& key, size_t width) {
    // The exact size is settled here, so callers can index the items directly: width 2 asks for
    // three, as in [0, 10, 5].
    if (!key.IsList() || key.Items().size() != width + 1) {
        key.Fail(width == 1 ? "a key is [time, value]" : "a key is [time, x, y]");
    }
    return key.Items();
}

// Keys with equal times stay in file order.
template <class Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// `last` is shared by the timelines of one animation: each raises it to its own latest key time
// and never lowers it, so it ends up as the default duration.
BoneTimeline ReadBoneTimeline(const DataNode& node, int bone, float& last) {
    node.AllowOnly({"rotate", "translate", "scale"});
    BoneTimeline timeline{.bone = bone};
    for (const DataNode& key : ItemsOf(node.Find("rotate"))) {
        const auto& items = KeyItems(key, 1);
        timeline.rotate.push_back({Finite(items[0]), Finite(items[1])});
    }
    // Both lists hold [time, x, y] keys, so one loop fills either vector.
    for (const char* name : {"translate", "scale"}) {
        auto& keys = std::string_view(name) == "scale" ? timeline.scale : timeline.translate;
        for (const DataNode& key : ItemsOf(node.Find(name))) {
            const auto& items = KeyItems(key, 2);
            keys.push_back({Finite(items[0]), {Finite(items[1]), Finite(items[2])}});
        }
        // Sorting has to come before `back()` is read, since the file may list keys in any order.
        SortKeys(keys);
        if (!keys.empty()) last = std::max(last, keys.back().time);
    }
    SortKeys(timeline.rotate);
    if (!timeline.rotate.empty()) last = std::max(last, timeline.rotate.back().time);
    return timeline;
}

SlotTimeline ReadSlotTimeline(const DataNode& node, int slot, float& last) {
    node.AllowOnly({"color", "attachment"});
    SlotTimeline timeline{.slot = slot};
    for (const DataNode& key : ItemsOf(node.Find("color"))) {
        const auto& items = KeyItems(key, 1);
        // The second item is a colour rather than a number, so only the time goes through
        // `Finite`.
        timeline.color.push_back({Finite(items[0]), items[1].AsColor()});
    }
    for (const DataNode& key : ItemsOf(node.Find("attachment"))) {
        const auto& items = KeyItems(key, 1);
        timeline.attachment.push_back({Finite(items[0]), items[1].AsText()});
    }
    SortKeys(timeline.color);
    SortKeys(timeline.attachment);
    if (!timeline.color.empty()) last = std::max(last, timeline.color.back().time);
    if (!timeline.attachment.empty()) last = std::max(last, timeline.attachment.back().time);
    return timeline;
}

// Needs the skeleton's bones and slots already filled in, since timelines store their indices. The
// name is the entry's key in the `animations` map.
SkeletonAnimation ReadAnimation(const DataNode& node, const SkeletonData& skeleton) {
    node.AllowOnly({"duration", "bones", "slots", "events"});
    SkeletonAnimation animation{.name = node.Key()};
    float last = 0;
    if (const DataNode* bones = node.Find("bones")) {
        for (const DataNode& entry : bones->Entries()) {
            const int bone = skeleton.FindBone(entry.Key());
            if (bone < 0) entry.Fail("no bone \"" + entry.Key() + "\"");
            animation.bones.push_back(ReadBoneTimeline(entry, bone, last));
        }
    }
    if (const DataNode* slots = node.Find("slots")) {
        for (const DataNode& entry : slots->Entries()) {
            const int slot = skeleton.FindSlot(entry.Key());
            if (slot < 0) entry.Fail("no slot \"" + entry.Key() + "\"");
            animation.slots.push_back(ReadSlotTimeline(entry, slot, last));
        }
    }
    for (const DataNode& entry : ItemsOf(node.Find("events"))) {
        entry.AllowOnly({"time", "name"});
        animation.events.push_back({Finite(entry.At("time")), entry.At("name").AsText()});
        if (animation.events.back().time < 0) entry.Fail("an event's time must not be negative");
        // Unlike in a clip, events extend the default duration: keys ending at 0.4 and an event at
        // 0.5 give 0.5.
        last = std::max(last, animation.events.back().time);
    }
    SortKeys(animation.events);
    animation.duration = Optional(node, "duration", last);
    // `last` starts at 0 and only grows, so a negative duration can only have been given in the
    // file, and `At` finds its node.
    if (animation.duration < 0) node.At("duration").Fail("a duration must not be negative");
    return animation;
}

}  // namespace

// Also used while the skeleton is being read, when it sees just the bones stored so far.
int SkeletonData::FindBone(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == bone) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view slot) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == slot) return static_cast<int>(i);
    }
    return -1;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const SkeletonAnimation& known : animations) {
        if (known.name == animation) return &known;
    }
    return nullptr;
}

SkeletonData ReadSkeletonData(const DataNode& node) {
    if (!node.IsMap()) node.Fail("expected a skeleton");
    node.AllowOnly({"name", "bones", "slots", "animations"});
    SkeletonData skeleton;
    skeleton.name = node.At("name").AsText();
    for (const DataNode& entry : ItemsOf(node.Find("bones"))) {
        entry.AllowOnly({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        BoneData bone{.name = entry.At("name").AsText()};
        // Names must be unique because the lookup returns the first match; a second bone of that
        // name could not be reached.
        if (skeleton.FindBone(bone.name) >= 0) entry.Fail("a second bone \"" + bone.name + "\"");
        if (const DataNode* parent = entry.Find("parent")) {
            // This bone isn't in the list yet, so naming itself or a later bone fails. That rules
            // out cycles and keeps each parent's index below its child's.
            bone.parent = skeleton.FindBone(parent->AsText());
            if (bone.parent < 0) parent->Fail("no bone \"" + parent->AsText() + "\" before this one");
        }
        bone.x = Optional(entry, "x", 0);
        bone.y = Optional(entry, "y", 0);
        bone.rotation = Optional(entry, "rotation", 0);
        // Scale falls back to 1, not 0, so that a bone without it keeps its size.
        bone.scaleX = Optional(entry, "scaleX", 1);
        bone.scaleY = Optional(entry, "scaleY", 1);
        skeleton.bones.push_back(std::move(bone));
    }
    if (skeleton.bones.empty()) node.Fail("a skeleton needs a bone");
    for (const DataNode& entry : ItemsOf(node.Find("slots"))) {
        entry.AllowOnly({"name", "bone", "sprite", "x", "y", "width", "height", "rotation", "color"});
        SlotData slot{.name = entry.At("name").AsText()};
        if (skeleton.FindSlot(slot.name) >= 0) entry.Fail("a second slot \"" + slot.name + "\"");
        slot.bone = skeleton.FindBone(entry.At("bone").AsText());
        if (slot.bone < 0) entry.At("bone").Fail("no bone \"" + entry.At("bone").AsText() + "\"");
        if (const DataNode* sprite = entry.Find("sprite")) slot.sprite = sprite->AsText();
        slot.offset = {Optional(entry, "x", 0), Optional(entry, "y", 0)};
        slot.size = {Optional(entry, "width", 0), Optional(entry, "height", 0)};
        slot.rotation = Optional(entry, "rotation", 0);
        if (const DataNode* color = entry.Find("color")) slot.color = color->AsColor();
        skeleton.slots.push_back(std::move(slot));
    }
    if (const DataNode* animations = node.Find("animations")) {
        if (!animations->IsMap() && !animations->IsEmpty()) animations->Fail("expected a map of animations");
        // Runs after the loops above, as `ReadAnimation` looks up bones and slots in the finished
        // lists.
        for (const DataNode& entry : animations->Entries())
            skeleton.animations.push_back(ReadAnimation(entry, skeleton));
    }
    return skeleton;
}

// (a, c) is where the bone's x axis points. `atan2` gives -180 to 180 degrees, and negative
// results move up by a full turn: a = 0, c = -1 gives -90, returned as 270.
float BoneWorld::Rotation() const {
    const float degrees = std::atan2(c, a) / kRadiansPerDegree;
    return degrees < 0 ? degrees + 360 : degrees;
}

// `pose` is indexed like `skeleton.bones` and must hold at least as many entries. The result uses
// the same indices.
std::vector<BoneWorld> ComputeWorld(const SkeletonData& skeleton, const std::vector<BonePose>& pose) {
    std::vector<BoneWorld> world(skeleton.bones.size());
    for (size_t i = 0; i < world.size(); ++i) {
        const BonePose& local = pose[i];
        const float radians = local.rotation * kRadiansPerDegree;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Scale applies before rotation: the x axis column is multiplied by `scaleX`, the y axis
        // column by `scaleY`.
        const BoneWorld own{cosine * local.scaleX,
                            -sine * local.scaleY,
                            sine * local.scaleX,
                            cosine * local.scaleY,
                            local.x,
                            local.y};
        const int parent = skeleton.bones[i].parent;
        // A bone without a parent is already in skeleton space. More than one such bone is
        // possible.
        if (parent < 0) {
            world[i] = own;
            continue;
        }
        // The parent has a lower index, so its placement is final by now. The vector got its full
        // size up front, so the reference stays valid.
        const BoneWorld& p = world[parent];
        // The parent's transform applied to the bone's own. For a parent at (10, 0) turned by 90
        // degrees, a = 0, b = -1, c = 1, d = 0, so a child at local (5, 0) lands at (10, 5).
        // Uneven parent scale can skew a rotated child, which is why full matrices are kept
        // instead of an angle and two scales.
        world[i] = {p.a * own.a + p.b * own.c,
                    p.a * own.b + p.b * own.d,
                    p.c * own.a + p.d * own.c,
                    p.c * own.b + p.d * own.d,
                    p.a * own.worldX + p.b * own.worldY + p.worldX,
                    p.c * own.worldX + p.d * own.worldY + p.worldY};
    }
    return world;
}

}  // namespace velmora
