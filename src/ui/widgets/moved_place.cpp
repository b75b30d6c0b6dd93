/*
 * Turns a transform's move into anchored position by laying the rectangle out once and adding the
 * difference.
 */
#include "ui/widgets/moved_place.h"

#include "engine/scene/scene_object.h"

namespace velmora {

void KeepMovedPlace(RectLayout& rect) {
    Transform& transform = rect.GetTransform();
    const Vec3 moved = transform.LocalPosition();
    rect.Apply();
    const Vec3 placed = transform.LocalPosition();
    if (moved.x == placed.x && moved.y == placed.y) return;
    // Moved to x 30 while the anchors give 10: anchored x grows by 20.
    rect.SetAnchoredPosition(rect.anchoredPosition + Vec2{moved.x - placed.x, moved.y - placed.y});
}

void KeepMovedPlace(SceneObject& object) {
    if (RectLayout* rect = object.GetComponent<RectLayout>()) KeepMovedPlace(*rect);
}

}  // namespace velmora
