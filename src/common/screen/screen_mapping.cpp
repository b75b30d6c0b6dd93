/*
 * Converts between world positions, screen pixels, shares of the screen and canvas units. An
 * overlay element already carries its pixel as its position, while other objects are projected
 * through the main camera first; `ScreenPos` picks the route by looking for a canvas among the
 * ancestors. `GetlocalPositionOS` builds on it to line up two objects that may take different
 * routes.
 */
#include "common/screen/screen_mapping.h"

#include <cmath>

#include "core/screen/canvas_width.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/host/input_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_layout.h"

namespace velmora {
namespace {

float W() {
    // A float, so that dividing height by width in `ScreenHegiht` keeps its fraction.
    return static_cast<float>(Screen::Width());
}

float H() {
    return static_cast<float>(Screen::Height());
}

}  // namespace

Vec2 Commonfun::UIScreenPosOverlay(const Transform* transform) {
    if (!transform) return {0, 0};
    const Vec3 pixel = transform->Position();
    return {pixel.x / W(), pixel.y / H()};
}

Vec2 Commonfun::UIScreenPos(const Transform* transform) {
    const SceneCamera* camera = SceneCamera::Main();
    if (!transform || !camera) return {0, 0};
    const Vec3 pixel = camera->WorldToScreenPoint(transform->Position());
    return {pixel.x / W(), pixel.y / H()};
}

Vec2 Commonfun::ScreenPos(const Transform& transform) {
    // Every canvas of the engine is an overlay.
    for (const SceneObject* above = transform.Object().Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Canvas>()) return UIScreenPosOverlay(&transform);
    }
    return UIScreenPos(&transform);
}

Vec3 Commonfun::GetlocalPositionOS(const Transform& overlayTranf, const Transform& cameraTranf) {
    const Vec2 s1 = ScreenPos(cameraTranf);
    const Vec2 s2 = ScreenPos(overlayTranf);
    const Vec3 local = overlayTranf.LocalPosition();
    // The gap between the two shares is scaled to canvas units: on a canvas 1000 wide, a target
    // 0.25 further right adds 250 to x.
    return {local.x + (s1.x - s2.x) * *CanvasWidth::width, local.y + (s1.y - s2.y) * *CanvasWidth::height,
            local.z};
}

Vec2 Commonfun::MousePosition() {
    const Vec2 pointer = Input().PointerPosition();
    return {pointer.x / W(), pointer.y / H()};
}

Vec3 Commonfun::Pos3DToScreenPosition(const Transform* m_target) {
    const SceneCamera* camera = SceneCamera::Main();
    if (!m_target || !camera) return {0, 0, 0};
    const Vec3 target = m_target->Position();
    const Vec3 screen = camera->WorldToScreenPoint(target);
    // Whole-number arithmetic that drops the fraction: a screen of 1000 by 2001 gives 2161.
    // Multiplying before dividing keeps the ratio from being cut to a whole number first.
    const int height = Screen::Height() * 1080 / Screen::Width();
    float x = screen.x / W() * 1080;
    const float y = screen.y / H() * static_cast<float>(height);
    const Transform& eye = camera->GetTransform();
    const Vec3 toTarget = target - eye.Position();
    const float length = glm::length(toTarget);
    // A negative dot product means the target lies behind the camera, where its projection would
    // still give a plausible x. By now x is in canvas units, so 400 becomes -1000000 and 300
    // becomes 1000000, while y stays. The length test avoids dividing by zero for a target at the
    // camera's own position.
    if (length > 0 && glm::dot(toTarget / length, eye.Forward()) < 0) x = x > 360 ? -1000000.0f : 1000000.0f;
    return {x, y, 0};
}

Vec3 Commonfun::GetPlaneInteractivePoint(float plane) {
    const SceneCamera* camera = SceneCamera::Main();
    if (!camera) return {0, 0, 0};
    const Ray ray = camera->ScreenPointToRay(Input().PointerPosition());
    if (ray.direction.y == 0) return {0, 0, 0};
    // Solves origin.y + t * direction.y = plane for t: from height 10 with direction.y -0.5 and
    // plane 0, t is 20.
    return ray.origin + ray.direction * ((plane - ray.origin.y) / ray.direction.y);
}

float Commonfun::ScreenHegiht() {
    // A 1080 by 1920 screen gives about 1, a taller one of 1080 by 2400 about 1.25.
    return (H() / W()) / 1.7777778f;
}

}  // namespace velmora
