#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

// The hole at the near end of the box: three belt planes whose texture scrolls while a level runs.
class Door3d : public MyBehaviour {
public:
    Ref<SceneObject> _plane1;
    Ref<SceneObject> _plane2;
    Ref<SceneObject> _plane3;

    static void Describe(TypeBuilder<Door3d>& type);

    // Shows the hole and scrolls the belt from a stopped state, so a replay never stacks scrolls.
    void StartGame();
    void EndGame();
};

}  // namespace velmora
