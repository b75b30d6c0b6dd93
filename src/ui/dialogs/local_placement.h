#pragma once

#include <fmt/format.h>

#include <string>

#include "content/tables/LevelMap.h"
#include "core/events/message_dispatcher.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/level/data.h"

namespace velmora::dialogs {

// Places an element at a local position. An element with a layout rectangle has its x and y driven
// by the rectangle, so they go there.
inline void PlaceLocal(SceneObject& object, Vec3 position) {
    if (RectLayout* rect = object.GetComponent<RectLayout>()) {
        rect->SetAnchoredPosition({position.x, position.y});
        Vec3 local = object.GetTransform().LocalPosition();
        object.GetTransform().SetLocalPosition({local.x, local.y, position.z});
        rect->Apply();
    } else {
        object.GetTransform().SetLocalPosition(position);
    }
}

inline Vec3 LocalOf(SceneObject& object) {
    if (RectLayout* rect = object.GetComponent<RectLayout>()) {
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, object.GetTransform().LocalPosition().z};
    }
    return object.GetTransform().LocalPosition();
}

// Places an element at a world position (a pixel on an overlay canvas).
inline void PlaceAtWorld(SceneObject& object, Vec3 world) {
    const SceneObject* parent = object.Parent();
    const Vec3 local = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    if (RectLayout* rect = object.GetComponent<RectLayout>()) {
        rect->Apply();
        const Vec3 now = object.GetTransform().LocalPosition();
        const Vec2 base{now.x - rect->anchoredPosition.x, now.y - rect->anchoredPosition.y};
        PlaceLocal(object, {local.x - base.x, local.y - base.y, now.z});
    } else {
        object.GetTransform().SetLocalPosition(local);
    }
}

// Moves a panel under a layer slot at the slot's origin, unscaled and upright.
inline void SettleUnder(SceneObject& panel, SceneObject* slot) {
    if (!slot) return;
    panel.SetParent(slot, true);
    PlaceLocal(panel, {0, 0, 0});
    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.GetTransform().SetEulerAngles({0, 0, 0});
}

// "{0}/{1}".
inline std::string Fraction(int done, int need) {
    return fmt::format("{0}/{1}", done, need);
}

// Starts the level to play now again in the existing level root.
inline void RestartCurrentLevel() {
    LevelInfo* info = LevelMapInfo::getLevelInfo(Data::i()->LevelIndex());
    DispathMethod::dispathEvent("CylinderCodeEventCreateItemByInfo", info);
}

}  // namespace velmora::dialogs
