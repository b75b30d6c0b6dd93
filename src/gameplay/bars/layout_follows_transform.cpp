/*
 * Solves the layout's placement backwards, turning a local position into the anchored position
 * that reproduces it.
 */
#include "gameplay/bars/layout_follows_transform.h"

#include "engine/ui/rect_layout.h"

namespace velmora {

void PinLayoutToTransform(SceneObject& object) {
    RectLayout* layout = object.GetComponent<RectLayout>();
    if (!layout) return;
    const Rect parent = layout->ParentRect();
    const Vec2 low = parent.Min() + layout->anchorMin * parent.Size();
    const Vec2 high = parent.Min() + layout->anchorMax * parent.Size();
    // With a parent from -500 to 500 and both anchors at 0, base is -500, so local x 120 gives
    // 620.
    const Vec2 base = low + (high - low) * layout->pivot;
    const Vec3 local = object.GetTransform().LocalPosition();
    layout->anchoredPosition = Vec2{local.x, local.y} - base;
}

void LayoutFollowsTransform::OnLateUpdate() {
    PinLayoutToTransform(Object());
}

}  // namespace velmora
