#pragma once

#include "engine/ui/rect_layout.h"

namespace velmora {

// The layout pass puts an element back where its anchors say, so a move of its transform (a drag, a
// value animation of its local position) would last one frame. This keeps the move: the anchored
// position takes up the difference. Call it after the move and before the frame's layout pass.
void KeepMovedPlace(RectLayout& rect);

// The same for an object that may have no rectangle: nothing to do then.
void KeepMovedPlace(SceneObject& object);

}  // namespace velmora
