#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace velmora {

// A star icon that flies to the star counter.
class ItemFlyStar : public Component {
public:
    // Placed at the screen point of `from`'s world position; null when the template is missing.
    static ItemFlyStar* Create(Transform& from);
    // Placed at a world position.
    static ItemFlyStar* Create(float x, float y, float z);
    // Null `target`: the star counter of the top bar.
    void SetInit(Transform* target);
};

}  // namespace velmora
