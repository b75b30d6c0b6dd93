#include "core/animation/screen_share.h"

#include <stdexcept>

#include "core/screen/canvas_width.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_layout.h"

namespace velmora::AniScreen {
namespace {

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Vec2 CanvasSize() {
    return {*CanvasWidth::width, *CanvasWidth::height};
}

}  // namespace

Vec2 ThroughCamera(const Transform& transform) {
    const SceneCamera* camera = SceneCamera::Main();
    if (!camera) throw std::logic_error("no main camera to show " + transform.Object().Path());
    return Vec2(camera->WorldToScreenPoint(transform.Position())) / ScreenSize();
}

Vec2 ThroughOverlay(const Transform& transform) {
    return Vec2(transform.Position()) / ScreenSize();
}

Vec2 Shown(const Transform& transform) {
    if (transform.Object().GetComponentInParent<Canvas>()) return ThroughOverlay(transform);
    return ThroughCamera(transform);
}

Vec3 LocalPositionOver(const Transform& transform, const Transform& target) {
    const Vec2 move = (Shown(target) - Shown(transform)) * CanvasSize();
    const Vec3 local = transform.LocalPosition();
    return {local.x + move.x, local.y + move.y, local.z};
}

}  // namespace velmora::AniScreen
