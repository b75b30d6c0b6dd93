#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer.h"

namespace velmora {

class Cell3D;

// The play field's input surface: a press lifts the highest free piece under the finger, a drag
// carries it, and the release either flicks it toward the hole (a quick swipe whose line meets the
// catcher there) or lets it go where it is. While the tutorial runs only its piece can be picked.
class RayClick3D : public Component, public PressHandler, public ReleaseHandler, public DragHandler {
public:
    Ref<Cell3D> nearset;  // the piece being held
    Vec2 mousePosition{0, 0};
    bool isDown = false;
    float Movedis = 0;
    double _clickTime = 0;  // seconds on the unscaled clock
    Vec3 _pos1{0, 0, 0};
    Vec3 _pos2{0, 0, 0};

    static void Describe(TypeBuilder<RayClick3D>& type);

    void OnPointerPress(const PointerData& pointer) override;
    void OnDragBegin(const PointerData& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerData& pointer) override;
    void OnPointerRelease(const PointerData& pointer) override;

    // A press that is not a second finger: picks and lifts. A piece still held is let go first.
    void CDOnPointerDown();
    // The release of the held piece: a flick or a drop.
    void RayChoose();

private:
    bool IsPickable(const Cell3D& cell, const SceneObject& hit) const;

    int touches_ = 0;  // fingers on the screen at the last event
};

}  // namespace velmora
