#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

// Beside a `Canvas`: whether a canvas inside another one keeps a sorting order of its own instead
// of drawing as part of the outer canvas.
class OverrideSorting : public Component {
public:
    bool overrideSorting = false;

    static void Describe(TypeBuilder<OverrideSorting>& type) {
        type.Field("overrideSorting", &OverrideSorting::overrideSorting);
    }
};

// Marks an object whose elements take pointer hits of their own, apart from the canvas above it.
class GraphicRaycaster : public Component {};

}  // namespace velmora
