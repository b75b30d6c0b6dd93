#include "core/animation/screen_share.h"

#include <stdexcept>

#include "common/screen/screen_mapping.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_layout.h"

namespace velmora::AniScreen {

// The screen mappings are the helper library's; these only refuse to guess without a camera.

Vec2 ThroughCamera(const Transform& transform) {
    if (!SceneCamera::Main()) throw std::logic_error("no main camera to show " + transform.Object().Path());
    return Commonfun::UIScreenPos(&transform);
}

Vec2 ThroughOverlay(const Transform& transform) {
    return Commonfun::UIScreenPosOverlay(&transform);
}

Vec2 Shown(const Transform& transform) {
    if (transform.Object().GetComponentInParent<Canvas>()) return ThroughOverlay(transform);
    return ThroughCamera(transform);
}

Vec3 LocalPositionOver(const Transform& transform, const Transform& target) {
    Shown(target);  // fails without a camera where one is needed
    Shown(transform);
    return Commonfun::GetlocalPositionOS(transform, target);
}

}  // namespace velmora::AniScreen
