#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

// Marks an object whose elements take pointer hits of their own, apart from the canvas above it.
class GraphicRaycaster : public Component {};

}  // namespace velmora
