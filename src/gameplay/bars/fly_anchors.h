#pragma once

#include <vector>

#include "engine/base/run_static.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace velmora {

// Anchors mark the interface elements that flying icons head for. Before its first frame an anchor
// records its world position in its class's `pos` and registers its transform.

// The star counter; the one latest anchor wins.
class ItemPositionStar : public Component {
public:
    static inline RunStatic<Vec3> pos{Vec3{0, 0, 0}};
    static inline Ref<SceneObject> trf;
    void OnFirstFrame() override;
};

// An anchor class whose registry is a list; destroyed entries stay until a query prunes them.
template <class Self>
class ListedAnchor : public Component {
public:
    static inline RunStatic<Vec3> pos{Vec3{0, 0, 0}};
    static inline RunStatic<std::vector<Ref<SceneObject>>> trf;

    void OnFirstFrame() override {
        pos = GetTransform().Position();
        trf->push_back(&Object());
    }
    // The latest live anchor, or null.
    static Transform* GetTrf() {
        while (!trf->empty()) {
            if (SceneObject* last = trf->back().Get()) return &last->GetTransform();
            std::erase_if(*trf, [](const Ref<SceneObject>& entry) { return !entry; });
        }
        return nullptr;
    }
};

class ItemFlyPosBase : public ListedAnchor<ItemFlyPosBase> {};
class ItemPositionGold : public ListedAnchor<ItemPositionGold> {};  // the gold label
class ItemPositionLife : public ListedAnchor<ItemPositionLife> {};  // the power label
class ItemPositionTips : public ListedAnchor<ItemPositionTips> {};  // the hint-prop label
class ItemPositionBack : public ListedAnchor<ItemPositionBack> {};  // the magnet-prop label

}  // namespace velmora
