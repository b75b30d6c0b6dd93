#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// The interface layout places an element by its anchored position every frame, which would undo the
// local moves that the bars' slides and flights make. This keeps the anchored position where the
// transform was put, so that the layout leaves it there.
class LayoutFollowsTransform : public Component {
public:
    void OnLateUpdate() override;
};

// Sets the element's anchored position so that the layout keeps its current local position; nothing
// for an object without a rectangle.
void PinLayoutToTransform(SceneObject& object);

}  // namespace velmora
