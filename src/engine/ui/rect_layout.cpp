/*
 * Computes where interface elements lie. A rectangle is expressed in its object's own space with
 * the pivot at the origin, and is derived from the parent's rectangle, so every result depends on
 * the chain up to the root. ObjectRect walks that chain, while RectIn, PlaceIn and ObjectRectIn
 * take the parent's rectangle from a caller already going down the tree. PlaceIn writes the result
 * to the transform, and the conversions to and from the screen read that transform, so they follow
 * field changes only after a placement.
 */
#include "engine/ui/rect_layout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace velmora {
namespace {

Rect ScreenRect() {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

}  // namespace

float CanvasScaler::Scale() const {
    // A reference width of zero or less would divide by zero or flip the canvas, so it means no
    // scaling.
    if (referenceResolution.x <= 0) return 1;
    return static_cast<float>(Screen::Width()) / referenceResolution.x;
}

float Canvas::Scale() const {
    const auto* scaler = Object().GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->Scale() : 1;
    // LocalRect divides by this value and Apply scales by it, so it must stay above zero, even
    // while the screen has no width.
    return scale > 0 ? scale : 1;
}

Rect Canvas::LocalRect() const {
    const float scale = Scale();
    // With a screen 540 pixels wide and a reference width of 1080 the scale is 0.5, and the canvas
    // is 1080 units wide.
    return {0, 0, static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

void Canvas::Apply() {
    Transform& transform = GetTransform();
    const float scale = Scale();
    transform.SetRotation(Quat(1, 0, 0, 0));
    transform.SetPosition({0, 0, 0});
    // The parent's scale is divided out so that one unit is `scale` pixels whatever lies above.
    Vec3 parentScale{1, 1, 1};
    if (SceneObject* parent = Object().Parent()) parentScale = parent->GetTransform().LossyScale();
    // An axis that is scaled to zero above counts as 1, which avoids a division by zero.
    auto safe = [](float value) { return value != 0 ? value : 1.0f; };
    transform.SetLocalScale(
        {scale / safe(parentScale.x), scale / safe(parentScale.y), 1 / safe(parentScale.z)});
}

Rect ObjectRectIn(const SceneObject& object, const Rect& parent) {
    if (const auto* layout = object.GetComponent<RectLayout>()) return layout->RectIn(parent);
    if (const auto* canvas = object.GetComponent<Canvas>()) return canvas->LocalRect();
    if (!object.Parent()) return ScreenRect();
    // A plain object passes its parent's rectangle on, shifted into its own space: with a parent
    // rectangle starting at x = -50 and the object at x = 20, it starts at -70.
    Rect rect = parent;
    const Vec3 offset = object.GetTransform().LocalPosition();
    rect.x -= offset.x;
    rect.y -= offset.y;
    return rect;
}

Rect ObjectRect(const SceneObject& object) {
    // From the root down, each rectangle placed in the one above it.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* at = &object; at; at = at->Parent()) chain.push_back(at);
    Rect rect = ScreenRect();
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) rect = ObjectRectIn(**at, rect);
    return rect;
}

Rect RectLayout::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? ObjectRect(*parent) : ScreenRect();
}

Rect RectLayout::RectIn(const Rect& parent) const {
    if (const auto* canvas = Object().GetComponent<Canvas>()) return canvas->LocalRect();
    const Vec2 span = (anchorMax - anchorMin) * parent.Size();
    const Vec2 size = span + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectLayout::SetSize(Vec2 size) {
    // The inverse of RectIn. With anchors at 0 and 1 in a parent 400 wide, a size of 300 stores
    // -100, and RectIn gives 400 - 100 = 300 again.
    sizeDelta = size - (anchorMax - anchorMin) * ParentRect().Size();
}

void RectLayout::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    Apply();
}

void RectLayout::PlaceIn(const Rect& parent) {
    if (Object().GetComponent<Canvas>()) return;
    const Vec2 low = parent.Min() + anchorMin * parent.Size();
    const Vec2 high = parent.Min() + anchorMax * parent.Size();
    // For a parent from x = -200 to 200, anchors at 0 and 1 and a pivot of 0.5 give 0, to which
    // the anchored position is added.
    const Vec2 at = low + (high - low) * pivot + anchoredPosition;
    Transform& transform = GetTransform();
    const Vec3 now = transform.LocalPosition();
    if (now.x != at.x || now.y != at.y) transform.SetLocalPosition({at.x, at.y, now.z});
}

Vec2 ToScreen(const SceneObject& object, Vec2 local) {
    const Vec3 world = object.GetTransform().TransformPoint({local.x, local.y, 0});
    return {world.x, world.y};
}

std::array<Vec2, 4> RectLayout::WorldCorners() const {
    const Rect rect = LocalRect();
    return {ToScreen(Object(), rect.Min()), ToScreen(Object(), {rect.x + rect.width, rect.y}),
            ToScreen(Object(), rect.Max()), ToScreen(Object(), {rect.x, rect.y + rect.height})};
}

Vec2 RectLayout::ScreenToLocal(Vec2 point) const {
    // The plane map of the matrix: screen = A * local + b, for points at z = 0.
    const Mat4& m = GetTransform().LocalToWorld();
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float determinant = a * d - b * c;
    // An element flattened to no area has no inverse. NaN fails every comparison in
    // ContainsScreenPoint, so such an element contains no point.
    if (determinant == 0) return {NAN, NAN};
    const float x = point.x - m[3][0], y = point.y - m[3][1];
    return {(d * x - b * y) / determinant, (-c * x + a * y) / determinant};
}

bool RectLayout::ContainsScreenPoint(Vec2 point) const {
    const Rect rect = LocalRect();
    const Vec2 local = ScreenToLocal(point);
    return local.x >= rect.x && local.x <= rect.x + rect.width && local.y >= rect.y &&
           local.y <= rect.y + rect.height;
}

Rect ScreenBounds(const SceneObject& object) {
    return ScreenBoundsOf(object, ObjectRect(object));
}

Rect ScreenBoundsOf(const SceneObject& object, const Rect& rect) {
    const std::array<Vec2, 4> corners = {
        ToScreen(object, rect.Min()), ToScreen(object, {rect.x + rect.width, rect.y}),
        ToScreen(object, rect.Max()), ToScreen(object, {rect.x, rect.y + rect.height})};
    // All four corners are needed, since under rotation any of them can be the outermost.
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace velmora
