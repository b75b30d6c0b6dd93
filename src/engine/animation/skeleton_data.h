#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/asset_shelf.h"
#include "engine/base/data_node.h"
#include "engine/base/math.h"

namespace velmora {

// A bone's place relative to its parent; the root's relative to the skeleton's origin.
struct BoneData {
    std::string name;
    int parent = -1;  // always before the bone itself
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counterclockwise
    float scaleX = 1, scaleY = 1;
};

// A sprite drawn on a bone, centred on `offset` in the bone's space. Slots draw in their order.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string sprite;  // "" draws nothing
    Vec2 offset{0, 0};
    Vec2 size{0, 0};
    float rotation = 0;
    Color color;
};

// Keys are joined by straight lines. Rotation and translation add to the setup pose, scale multiplies it.
struct FloatKey {
    float time = 0;
    float value = 0;
};
struct Vec2Key {
    float time = 0;
    Vec2 value{0, 0};
};
struct ColorKey {
    float time = 0;
    Color color;
};
// Holds until the next key; "" hides the slot.
struct AttachmentKey {
    float time = 0;
    std::string sprite;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate;
    std::vector<Vec2Key> scale;
};
struct SlotTimeline {
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;  // the last key or event unless given
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<ClipEvent> events;  // by time
};

// A 2D skeleton asset. YAML:
//
//     name: Chest
//     bones:
//       - {name: root}
//       - {name: lid, parent: root, x: 0, y: 40, rotation: 0, scaleX: 1, scaleY: 1}
//     slots:
//       - {name: lid, bone: lid, sprite: chest_lid, x: 0, y: 10, width: 100, height: 20, color: "#c08040"}
//     animations:
//       open:
//         duration: 0.5
//         bones:
//           lid: {rotate: [[0, 0], [0.5, 70]], translate: [[0, 0, 0]], scale: [[0, 1, 1]]}
//         slots:
//           lid: {color: [[0, "#ffffff"]], attachment: [[0.25, chest_lid_open]]}
//         events: [{time: 0.5, name: opened}]
struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkeletonAnimation> animations;

    int FindBone(std::string_view bone) const;  // -1 when there is none
    int FindSlot(std::string_view slot) const;
    const SkeletonAnimation* FindAnimation(std::string_view animation) const;
};

// Throws a `ContentError` at the first malformed entry or unknown bone or slot.
SkeletonData ReadSkeletonData(const DataNode& node);

using Skeletons = AssetShelf<SkeletonData>;

// A bone's placement in skeleton space: x' = a x + b y + worldX, y' = c x + d y + worldY.
struct BoneWorld {
    float a = 1, b = 0, c = 0, d = 1;
    float worldX = 0, worldY = 0;

    Vec2 Apply(Vec2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
    // Degrees, counterclockwise, of the bone's x axis.
    float Rotation() const;
};

// Local bone values, as setup and animations leave them.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// Every bone's placement, parents first.
std::vector<BoneWorld> ComputeWorld(const SkeletonData& skeleton, const std::vector<BonePose>& pose);

}  // namespace velmora
