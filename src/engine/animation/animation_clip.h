#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/asset_shelf.h"
#include "engine/animation/curve.h"
#include "engine/base/data_node.h"

namespace velmora {

// One curve driving one property of the object at `path` ("" for the animated object itself).
struct ClipBinding {
    std::string path;
    std::string property;  // see AnimatedProperties
    Curve curve;
    std::string where;  // "file:line", for a property nobody knows
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

// A clip asset. YAML:
//
//     name: LidOpen
//     length: 0.5              # the last key's time when left out
//     wrap: loop               # clamp (once), loop or pingPong
//     curves:
//       - {path: Lid, property: euler.x, keys: [[0, 0], [0.5, -80]]}
//     events:
//       - {time: 0.5, name: LidOpened}
struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Clamp;
    std::vector<ClipBinding> bindings;
    std::vector<ClipEvent> events;  // by time
};

// Throws a `ContentError` at the first malformed entry.
AnimationClip ReadAnimationClip(const DataNode& node);

using AnimationClips = AssetShelf<AnimationClip>;

}  // namespace velmora
